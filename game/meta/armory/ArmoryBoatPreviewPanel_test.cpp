// The armory's panel for a vehicle the player does not own: which ways to get
// it are shown for each kind of vehicle, both purchases, and the model
// swapping back when the panel closes.

#include "game/meta/armory/ArmoryBoatPreviewPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/armory/testing/PreviewRig.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Armory::ArmoryBoatPreviewPanel_test {
namespace {

using Core::MetaSignals;
using Testing::PreviewRig;

// Whether each of the panel's four areas is switched on. The fields are filled by position, so
// {false, true, true, false} means points and store on show, with the locked notice and the
// unlockable area hidden. The defaulted comparison lets one expectation check all four together.
struct Areas {
    bool locked;
    bool points;
    bool store;
    bool unlockable;
    bool operator==(const Areas&) const = default;
};

// Joins the captured error messages, one to a line, so that a failed count also prints what was
// logged. It is empty when there were no errors.
std::string Errors(const kit::LogCapture& log) {
    std::string all;
    for (const auto& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            all += entry.message + "\n";
        }
    }
    return all;
}

// Reads each object's own flag, which is what the panel sets. The order has to match the fields of
// Areas: all four are bool, so two swapped entries would still compile and only mislabel the
// result.
Areas AreasOf(const ArmoryBoatPreviewPanel& panel) {
    return {panel._purchaseWithCoinsLockedArea->activeSelf(), panel._purchaseArea->activeSelf(),
            panel._iapArea->activeSelf(), panel._unlockableArea->activeSelf()};
}

TEST(ArmoryBoatPreviewPanel, ShowsTheWaysToGetEachKindOfVehicle) {
    struct Case {
        const char* id;
        bool accessed;
        Areas areas;
        // Null stands for a panel that must hold no product; pointList is then not checked.
        const char* product;
        // Whether the points list is on show, which also decides the top inset expected of its
        // layout.
        bool pointList;
    };
    const Case cases[] = {
        // Sold alone: the pack with two vehicles is not its product.
        {"Locked", false, {false, true, true, false}, "vehicle.locked", false},
        {"Bundle", false, {false, true, true, false}, "vehicle.bundle", true},
        {"Gated", false, {true, false, true, false}, "vehicle.gated", false},
        // No points price: only the store.
        {"Free", false, {false, false, true, false}, "vehicle.free", false},
        // The 4X mode's vehicle before it is reached, then like any other.
        {"FourX", false, {false, false, false, true}, nullptr, false},
        {"FourX", true, {false, true, true, false}, "vehicle.fourx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.accessed ? " accessed" : ""));
        // A new rig for each case, so that a vehicle marked as accessed or a panel left open does
        // not reach the next one.
        PreviewRig rig;
        ASSERT_TRUE(rig.started);
        if (c.accessed) {
            // Marked before the panel opens, because the areas are checked straight after opening,
            // with no later refresh in between.
            rig.vehicleData.SetAccessed(c.id);
        }
        // Captures from here on, so errors logged while the rig was starting do not count against
        // the panel.
        kit::LogCapture log;
        ArmoryBoatPreviewPanel* panel = rig.Open(c.id);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << Errors(log);
        // The same two texts are expected for every id, so this shows that they are filled in,
        // even for the vehicle that is only coming, not that they differ by vehicle.
        EXPECT_EQ(panel->_title->text(), "The Locked");
        EXPECT_EQ(panel->_description->text(), "Hard to get.");
        EXPECT_EQ(AreasOf(*panel), c.areas);
        if (!c.product) {
            EXPECT_EQ(panel->Product(), nullptr) << "no product is looked up";
            continue;
        }
        // Fatal on failure, since the next line dereferences the product.
        ASSERT_NE(panel->Product(), nullptr);
        EXPECT_EQ(panel->Product()->BundleId, c.product);
        EXPECT_EQ(panel->_pointRewardList->gameObject()->activeSelf(), c.pointList);
        // Bundle has extras to list and gets ListTopInset, 40; Locked has none and gets
        // NoListTopInset, 15.
        EXPECT_EQ(panel->_pointRewardListLayout->padding().top, c.pointList ? 40 : 15);
    }
}

TEST(ArmoryBoatPreviewPanel, FillsPricesTheLockedNoticeAndThePointsOffer) {
    PreviewRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryBoatPreviewPanel* panel = rig.Open("Locked");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_iapPriceText->text(), "$4.99") << "the store's price";
    Core::UI::PurchaseButtonCurrency* points = panel->_purchaseButton.Get();
    EXPECT_EQ(points->Price(), 1500);
    EXPECT_EQ(points->Currency(), Data::CurrencyType::UpgradePoints);
    EXPECT_EQ(points->Placement().PlacementType, Pellan::PellanKeltaIntegration::Placement::armory);
    // The sub-placement carries the vehicle's id, so a points purchase can be traced to the
    // vehicle it was made for.
    EXPECT_EQ(points->Placement().SubPlacement, std::optional<std::string>("Locked"));
    // Sold without extras, so the points buy a single reward.
    ASSERT_EQ(panel->PointRewards().size(), 1u);

    // A bundle's points buy the vehicle and its extras, not its currency.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Bundle", true));
    // No step is taken after the signal, so the panel must have refilled itself before Fire
    // returned.
    EXPECT_EQ(panel->CurrentId(), "Bundle") << "the panel follows the preview";
    ASSERT_EQ(panel->PointRewards().size(), 2u);
    // The vehicle is expected at the front of the list, ahead of the extras.
    EXPECT_NE(std::dynamic_pointer_cast<Shop::VehicleReward>(panel->PointRewards()[0]), nullptr);
    EXPECT_EQ(panel->_iapPriceText->text(), "Buy") << "a product the store does not list falls back";

    // Points locked: the price and what unlocks it.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Gated", true));
    // Looked for in pieces, which leaves open what stands between the words and the number; the
    // number itself must have its thousands separated.
    EXPECT_NE(panel->_lockedPrice->text().find("Buy for "), std::string::npos);
    EXPECT_NE(panel->_lockedPrice->text().find("3,000"), std::string::npos);
    EXPECT_FALSE(panel->_unlockDescription->text().empty());
    // A swap to an owned vehicle is the armory's to handle.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Owned", false));
    EXPECT_EQ(panel->CurrentId(), "Gated");
}

TEST(ArmoryBoatPreviewPanel, WhatIsMissingStopsTheFillingWithItsErrorAndLeavesTheRest) {
    struct Case {
        const char* id;
        const char* error;
        // True where the error comes only after the areas have been set; for the others the areas
        // are not checked.
        bool areasSet;
    };
    const Case cases[] = {
        // An unknown id gets the default vehicle's blueprint, but no configuration.
        {"Nowhere", "Could not find config for Nowhere", false},
        {"Unconfigured", "Could not find config for Unconfigured", false},
        {"Unsold", "Could not find product for Unsold", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PreviewRig rig;
        ASSERT_TRUE(rig.started);
        kit::LogCapture log;
        ArmoryBoatPreviewPanel* panel = rig.Open(c.id);
        ASSERT_NE(panel, nullptr);
        // Together the two counts say that the expected message was logged once and no other error
        // followed it, so the filling stopped there instead of failing again further on.
        EXPECT_EQ(log.CountContaining(c.error), 1u) << Errors(log);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << Errors(log);
        if (c.areasSet) {
            EXPECT_EQ(AreasOf(*panel), (Areas{false, true, true, false})) << "set before the product was looked up";
        }
    }
}

TEST(ArmoryBoatPreviewPanel, BuyingWithPointsGrantsTheVehicleWithItsCardsAndCloses) {
    PreviewRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryBoatPreviewPanel* panel = rig.Open("Bundle");
    ASSERT_NE(panel, nullptr);
    Core::UI::PurchaseButtonCurrency* points = panel->_purchaseButton.Get();
    points->OnClick();
    // Purchase, grant and closing are all checked after these steps, so the test does not depend
    // on which step each one happens in.
    rig.Step(30);
    ASSERT_EQ(rig.desk->requests.size(), 1u);
    EXPECT_EQ(rig.desk->requests[0].Amount, 2000);
    // The request holds the offer by a general type; the cast proves it is a vehicle's offer and
    // gives access to the vehicle and its bundled rewards.
    auto offer = std::dynamic_pointer_cast<const Shop::VehicleVariantData>(rig.desk->requests[0].OfferVariant);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->VehicleReward->RewardIdentifier(), Shop::RewardIdentifier(Shop::RewardType::Submarine, "Bundle"));
    EXPECT_EQ(offer->BundledRewards.size(), 2u);

    // One grant for the whole offer, not one for each reward.
    ASSERT_EQ(rig.grants.grants.size(), 1u);
    const auto& grant = rig.grants.grants[0];
    // Compares shared pointers, so the rewards granted must be the very objects the panel holds,
    // not equal copies. The panel is read after closing, so closing must not empty its list.
    EXPECT_EQ(grant.rewards, panel->PointRewards());
    EXPECT_EQ(grant.placement.PlacementType, Pellan::PellanKeltaIntegration::Placement::armory);
    EXPECT_EQ(grant.placement.SubPlacement, std::optional<std::string>("Bundle"));
    EXPECT_TRUE(grant.showDimmer && grant.sendDoobers && grant.showCards);
    EXPECT_FALSE(rig.ui->IsOpen<Core::IArmoryBoatPreviewPanel>());
}

TEST(ArmoryBoatPreviewPanel, TheStoreButtonBuysTheVehiclesProductFromTheArmory) {
    PreviewRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryBoatPreviewPanel* panel = rig.Open("Locked");
    ASSERT_NE(panel, nullptr);
    // Goes through the button's event instead of calling IapButtonTapped, so the test also covers
    // the panel having attached its handler.
    panel->_iapButton->onClick.Invoke();
    EXPECT_TRUE(rig.purchases->IsPurchasePending()) << "the store was asked for vehicle.locked";
}

TEST(ArmoryBoatPreviewPanel, ClosingOnALockedVehicleBringsThePlayersOwnBack) {
    struct Case {
        const char* shown;
        // The ids expected in swap requests, in order; empty when closing must ask for nothing.
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {"Locked", {"Owned"}},
        {"Owned", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        PreviewRig rig;
        ASSERT_TRUE(rig.started);
        std::vector<std::string> requests;
        // The handle must be kept for the whole case, or the subscription ends. It is declared
        // after the vector its handler writes to, so it is released first.
        kit::Disposable swaps = rig.bus->Subscribe<MetaSignals::SwapVehicleRequestSignal>(
            [&](const MetaSignals::SwapVehicleRequestSignal& s) { requests.push_back(s.Identifier); });
        ASSERT_NE(rig.Open("Locked"), nullptr);
        // The panel is opened for Locked in both cases; only the vehicle on show at the moment of
        // closing differs.
        rig.Show(c.shown);
        rig.ui->Close<Core::IArmoryBoatPreviewPanel>();
        rig.Step(30);
        // Comparing the whole list also catches a second request for the same vehicle.
        EXPECT_EQ(requests, c.requests);
    }
}

} // namespace
} // namespace Game::Meta::Armory::ArmoryBoatPreviewPanel_test
