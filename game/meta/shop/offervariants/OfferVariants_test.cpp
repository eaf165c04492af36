/*
 * Checks the offer variant views through a running resupply screen. Open starts a resupply flow
 * with the data, steps the rig and returns the screen; the test then reads the views, and Close
 * presses a close button before the next case opens its own screen. Shown lists the active views
 * by object name, while View finds one view by its type so that its fields can be read. The last
 * test needs no screen and checks a data constructor alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "game/meta/shop/offervariants/ExtraTorpedoVariantUi.h"
#include "game/meta/shop/offervariants/LootboxVariantUi.h"
#include "game/meta/shop/offervariants/PremiumTorpedoVariantUi.h"
#include "game/meta/shop/offervariants/VehicleVariantUi.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "kit/json/Json.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::OfferVariants_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;

// A vehicle look with one listed extra, for the vehicle card.
std::shared_ptr<Player::PlayerVehicleBlueprint> Gato() {
    auto gato = std::make_shared<Player::PlayerVehicleBlueprint>("GatoSubmarine");
    // EXPECT records a failed parse but does not stop, so the blueprint is returned either way.
    EXPECT_TRUE(kit::Json::Populate(R"({"PlayerVehicleType": "GatoSubmarine", "RewardCardNameLocKey": "gato"})", *gato));
    return gato;
}

// Starts the rig and the English texts for each test, and holds the helpers that open, read and
// close the screen.
class Variants : public ::testing::Test {
protected:
    void SetUp() override {
        // If the rig did not start, SetUp ends here and gtest skips the test body.
        ASSERT_TRUE(rig.started);
        texts.AddLanguage("EN", testing::ShippedTexts(), "EN.json");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
    }
    // The helper was given a pointer to this fixture's table, so it is reset before the table is
    // destroyed with the fixture.
    void TearDown() override { Core::LocaHelper::UseTable(nullptr); }
    // Opens the resupply screen for the data, as a planned purchase does.
    CurrencyResupplyScreen* Open(std::shared_ptr<const OfferVariantData> data) {
        // Currency, amount and placement are the same for each request, so a difference between
        // the opened screens comes from the variant data.
        CurrencyResupplyRequestData request(CurrencyType::GoldHammers, 300, AnalyticsPlacement(Placement::shop));
        request.OfferVariant = std::move(data);
        // The task is kept in the fixture, so it is not destroyed when Open returns while its
        // screen is still in use.
        flows.push_back(rig.spending->OpenResupplyFlow(request));
        // The screen is looked up only after these steps; a null result means that no screen of
        // the expected type was found.
        rig.Step(2);
        ICurrencyResupplyScreen* screen = nullptr;
        return rig.ui->TryGetScreen(screen) ? dynamic_cast<CurrencyResupplyScreen*>(screen) : nullptr;
    }
    void Close(CurrencyResupplyScreen& screen) {
        // Goes through the button's click event, as a player would, then steps the rig before the
        // caller opens another screen.
        screen._closeButtons[0]->onClick.Invoke();
        rig.Step(2);
    }
    static std::vector<std::string> Shown(const CurrencyResupplyScreen& screen) {
        std::vector<std::string> shown;
        for (const auto& view : screen._offerVariants) {
            // Reads the object's own active flag, not that of its parents. The names keep the
            // order of the screen's view list.
            if (view->gameObject()->activeSelf()) {
                shown.push_back(view->gameObject()->name());
            }
        }
        return shown;
    }
    template <class T> static T* View(const CurrencyResupplyScreen& screen) {
        for (const auto& view : screen._offerVariants) {
            // Finds the view whether it is active or not, so hidden views can be checked too; null
            // if the screen has none of this type.
            if (auto* typed = dynamic_cast<T*>(view.Get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the tasks go first, then the texts, and the rig they
    // ran on goes last.
    testing::RewardRig rig{{Gato()}};
    backends::LocalLocalizationTable texts;
    std::vector<kit::Task<bool>> flows;
};

// The screen shows exactly the view of the request's kind, and none for a
// request without one.
TEST_F(Variants, EachViewShowsOnlyItsOwnKind) {
    auto ammo = std::make_shared<Weapons::AmmoBlueprint>("GoldenTorpedo");
    struct Case {
        std::shared_ptr<const OfferVariantData> data;
        std::vector<std::string> shown;
    };
    // One case for each kind of data, and a last one with no data, for which no view may be
    // active.
    const Case cases[] = {
        {std::make_shared<BoosterVariantData>(BoosterType::AirSupport), {"BoosterVariantUi"}},
        {std::make_shared<ExtraTorpedoOfferData>(3, LoseType::None), {"ExtraTorpedoVariantUi"}},
        {std::make_shared<PremiumTorpedoOfferData>(ammo, 2), {"PremiumTorpedoVariantUi"}},
        {std::make_shared<UpgradeVariantData>(EAdsPlacementType::TorpedoSpeed, "Torpedo speed", "Upgrade_Speed"),
         {"UpgradeVariantUi"}},
        {std::make_shared<VehicleVariantData>(std::make_shared<VehicleReward>("GatoSubmarine", 1)),
         {"VehicleVariantUi"}},
        {std::make_shared<LootboxVariantData>(LootBoxReward::AmmoBig()), {"LootboxVariantUi"}},
        {std::make_shared<FuelOfferVariantData>(), {"FuelOfferVariantUi"}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.empty() ? "no data" : c.shown.front());
        CurrencyResupplyScreen* screen = Open(c.data);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Shown(*screen), c.shown);
        // Without data there is nothing to pass to CanHandle, and the list of names is empty, so
        // front() must not be called.
        if (c.data) {
            for (const auto& view : screen->_offerVariants) {
                // Both sides must agree for each view: the expected one accepts the data and the
                // others refuse it, so no two views claim the same kind.
                EXPECT_EQ(view->CanHandle(*c.data), view->gameObject()->name() == c.shown.front());
            }
        }
        Close(*screen);
    }
    // Handed another kind, a view refuses it.
    CurrencyResupplyScreen* screen = Open(nullptr);
    ASSERT_NE(screen, nullptr);
    // Initialize is public and casts again by itself, so it throws even when the caller did not
    // ask CanHandle first.
    EXPECT_THROW(View<LootboxVariantUi>(*screen)->Initialize(FuelOfferVariantData()), std::invalid_argument);
    Close(*screen);
}

TEST_F(Variants, WhatEachViewShowsOfItsData) {
    // No torpedoes: the handled kind, but nothing to show.
    CurrencyResupplyScreen* screen = Open(std::make_shared<ExtraTorpedoOfferData>(0, LoseType::TorpedoFinished));
    ASSERT_NE(screen, nullptr);
    // The torpedo view accepts the data and then switches its own object off, because 0 > 0 is
    // false; so the list is empty although a view was chosen.
    EXPECT_TRUE(Shown(*screen).empty());
    Close(*screen);

    // Each loss reason has its own picture.
    screen = Open(std::make_shared<ExtraTorpedoOfferData>(4, LoseType::FriendlyShipHit));
    ASSERT_NE(screen, nullptr);
    auto* torpedoes = View<ExtraTorpedoVariantUi>(*screen);
    for (const auto& visuals : torpedoes->_additional) {
        // Checks the pictures of the other reasons as well: they must be off, not just the
        // matching one on.
        EXPECT_EQ(visuals.enabledTargets[0]->activeSelf(), visuals.loseType == LoseType::FriendlyShipHit);
    }
    // The count of 4 is put into the English text, so this also covers the table set in SetUp.
    EXPECT_EQ(torpedoes->_countText->text(), "+4 torpedoes");
    Close(*screen);

    // The gold box for the big ammunition box, the silver one otherwise.
    for (const char* box : {"ammo-big", "ammo-small"}) {
        // Each box is checked on both pictures: "ammo-big" must give gold on and silver off,
        // "ammo-small" the reverse.
        SCOPED_TRACE(box);
        screen = Open(std::make_shared<LootboxVariantData>(RewardIdentifier(RewardType::LootBox, box)));
        ASSERT_NE(screen, nullptr);
        auto* lootbox = View<LootboxVariantUi>(*screen);
        EXPECT_EQ(lootbox->_gold->activeSelf(), std::string(box) == "ammo-big");
        EXPECT_EQ(lootbox->_silver->activeSelf(), std::string(box) != "ammo-big");
        Close(*screen);
    }

    // Premium ammunition: none hides it; its count is "x" and the number.
    auto ammo = std::make_shared<Weapons::AmmoBlueprint>("GoldenTorpedo");
    // A count of 0 switches the view off, though the ammunition itself is given.
    screen = Open(std::make_shared<PremiumTorpedoOfferData>(ammo, 0));
    EXPECT_TRUE(Shown(*screen).empty());
    Close(*screen);
    screen = Open(std::make_shared<PremiumTorpedoOfferData>(ammo, 12));
    EXPECT_EQ(View<PremiumTorpedoVariantUi>(*screen)->_countText->text(), "x12");
    Close(*screen);

    // A vehicle without bundled rewards (and without extras) shows its card
    // without the list; with some, the list shows them.
    const auto gato = std::make_shared<VehicleReward>("GatoSubmarine", 1);
    for (bool bundled : {false, true}) {
        SCOPED_TRACE(bundled ? "bundled" : "alone");
        std::vector<std::shared_ptr<RewardData>> bundle;
        if (bundled) {
            // The amount of 2500 must appear on the list item with a thousands separator, as
            // "2,500".
            bundle.push_back(std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 2500));
        }
        screen = Open(std::make_shared<VehicleVariantData>(gato, bundle));
        ASSERT_NE(screen, nullptr);
        VehicleRewardCard& card = *View<VehicleVariantUi>(*screen)->_rewardCard;
        // The vehicle's own count stays "x1" in both rounds; the bundle changes only the list
        // below.
        EXPECT_EQ(card._countTxt->text(), "x1");
        EXPECT_EQ(card._bundleRewardList->gameObject()->activeSelf(), bundled);
        if (bundled) {
            EXPECT_EQ(card._bundleRewardList->_items[0]->_text->text(), "2,500");
        }
        Close(*screen);
    }
}

TEST(LootboxVariant, OnlyALootBoxIdentifierMakesOne) {
    EXPECT_EQ(LootboxVariantData(LootBoxReward::AmmoBig()).RewardIdentifier, LootBoxReward::AmmoBig());
    try {
        // The constructor must throw here. If it returns, FAIL reports it; an exception of another
        // type is not caught below and fails the test as well.
        LootboxVariantData invalid{RewardIdentifier(CurrencyType::GoldHammers)};
        FAIL() << "a currency made a loot box variant";
    } catch (const std::invalid_argument& error) {
        // Compares the characters of the message, not the two pointers.
        EXPECT_STREQ(error.what(), "Trying to create LootboxVariantData with invalid identifier");
    }
}

} // namespace
} // namespace Game::Meta::Shop::OfferVariants_test
