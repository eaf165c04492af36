/*
 * Drives booster slots on a HUD rig, frame by frame, and checks their look, their timing and what
 * they report. A fixture test builds a config row, turns it into properties, shows a slot with
 * them, then steps time and reads the slot's public fields. The shipped look data is tested apart
 * from the fixture, on a bare engine pointed at the assets folder.
 */
#include "game/battle/hud/boosters/BoosterUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/boosters/BoosterSlotView.h"
#include "game/battle/hud/boosters/BoosterViewProvider.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "kit/core/Log.h"

namespace Game::Core::UI::BoosterUI_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Slots made on the HUD's canvas in the HUD's mission, with the UI manager
// (and its frame, which an activation blocks) in the project, and a
// localisation table whose texts show their arguments.
class BoosterSlot : public ::testing::Test {
protected:
    // The table is filled before it is installed, and the provider is fetched last because it
    // comes from the running engine. The fatal assertion at the end keeps a test body from running
    // with a null provider.
    void SetUp() override {
        texts.AddLanguage("EN",
                          R"({"booster_unlocks_at": "Unlocks at mission {0}",
                              "offer_variant_extra_torpedoes": "+{0} torpedoes",
                              "offer_variant_extra_shells": "+{0} shells",
                              "boosters_get_button": "Get", "booster_title_armor": "Armour"})",
                          "test");
        LocaHelper::UseTable(&texts);
        rig.Start();
        desk = std::make_unique<Menus::testing::SpendDesk>(rig.hud.rig.project);
        rig.hud.Play();
        rig.Step(2);
        provider = BoosterViewProvider::GetInstance();
        ASSERT_NE(provider, nullptr);
    }
    // LocaHelper was given the address of a fixture member, so it is taken back before that member
    // is destroyed.
    void TearDown() override { LocaHelper::UseTable(nullptr); }

    BoosterUI* Slot() { return BoosterUI::Create(rig.hud.canvas->transform()); }
    // The option keeps only the address of the row, so a row must stay alive for as long as the
    // slot can read it; the tests hold their rows in named locals instead of passing temporaries.
    BoosterUIProperties Properties(const Load::BoosterConfig& row, int index = 0) {
        BoosterUIProperties properties;
        properties.ViewConfig = provider->GetConfig(row.Type);
        auto option = std::make_shared<Player::BoosterOptionData>();
        option->Type = row.Type;
        option->BoosterConfig = &row;
        properties.BoosterOption = option;
        properties.MissionChunk = rig.hud.mission->GetCurrentChunk();
        properties.Index = index;
        for (BoosterType type : {BoosterType::AirSupport, BoosterType::Armor, BoosterType::ThermalVision}) {
            properties.PossibleBoosters.push_back(provider->Icon(provider->GetConfig(type)));
        }
        return properties;
    }
    // A price of 0 makes a video option, since RvEnabled() tests exactly that. The default unlock
    // level of 1 serves the tests in which locking plays no part.
    static Load::BoosterConfig Row(BoosterType type, int price, int unlockLevel = 1) {
        Load::BoosterConfig row;
        row.Type = type;
        row.IsActive = true;
        row.PointsPrice = price;
        row.UnlockLevel = unlockLevel;
        return row;
    }
    Lumarth::UIFramework::UIFrame& Frame() { return rig.hud.rig.project.Resolve<Lumarth::UIFramework::UIFrame>(); }
    // activeSelf is the object's own flag, so a hidden parent does not make this false.
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeSelf(); }

    // Members are destroyed in reverse order of declaration: the provider, the desk, the rig and
    // then the texts, so the desk goes before the project it was built on.
    backends::LocalLocalizationTable texts;
    Testing::HudScreensRig rig{[](engine::Engine&) { return std::vector<Lumarth::UIFramework::ScreenInfo>{}; }};
    // Every spend is answered yes.
    std::unique_ptr<Menus::testing::SpendDesk> desk;
    std::shared_ptr<BoosterViewProvider> provider;
};

TEST(ShippedBoosterViews, EveryBoosterTypeHasItsLookAndItsPlacement) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    // Capturing starts before the provider is fetched, so a message logged while the asset loads
    // also fails the empty-log check below.
    kit::LogCapture log;
    const std::shared_ptr<BoosterViewProvider> provider = BoosterViewProvider::GetInstance();
    ASSERT_NE(provider, nullptr);
    struct Case {
        BoosterType type;
        EAdsPlacementType placement;
    };
    const Case cases[] = {
        {BoosterType::AirSupport, EAdsPlacementType::BoosterAirSupport},
        {BoosterType::ThermalVision, EAdsPlacementType::BoosterThermalVision},
        {BoosterType::DoubleTorpedoes, EAdsPlacementType::BoosterDoubleTorpedoes},
        {BoosterType::InstantReload, EAdsPlacementType::BoosterInstantReload},
        {BoosterType::MaxTorpedoSpeed, EAdsPlacementType::BoosterMaxTorpedoSpeed},
        {BoosterType::Armor, EAdsPlacementType::BoosterArmor},
        {BoosterType::BiggerLoadOut, EAdsPlacementType::LoadOutBiggerSupplyTorpedo},
        {BoosterType::GenerousLoadOut, EAdsPlacementType::LoadOutGenerousSupplyTorpedo},
    };
    std::set<std::string> icons;
    for (const Case& c : cases) {
        const BoosterViewConfig config = provider->GetConfig(c.type);
        EXPECT_EQ(config.rvPlacement, c.placement) << static_cast<int>(c.type);
        EXPECT_TRUE(icons.insert(config.icon).second) << "each its own icon: " << config.icon;
        // Comparing the two booleans checks both directions: a load-out type with a title key
        // fails, and so does another type without one.
        EXPECT_EQ(config.titleLocKey.empty(), BoosterExtensions::IsLoadOutType(c.type))
            << "the load-out boosters title themselves by their amount";
    }
    // Has to come before the Undefined lookup, which is expected to log a warning.
    EXPECT_TRUE(log.Entries().empty());

    const BoosterViewConfig bare = provider->GetConfig(BoosterType::Undefined);
    EXPECT_EQ(bare.boosterType, BoosterType::Undefined);
    EXPECT_TRUE(bare.icon.empty());
    EXPECT_EQ(bare.rvPlacement, EAdsPlacementType::None);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Can't get view config for booster Undefined"));
}

TEST_F(BoosterSlot, AVideoBoosterAsksForTheVideoAndAPricedOneShowsItsPrice) {
    const Load::BoosterConfig video = Row(BoosterType::ThermalVision, 0);
    const Load::BoosterConfig priced = Row(BoosterType::Armor, 700);
    struct Case {
        const char* name;
        const Load::BoosterConfig* row;
        std::string message;
        bool rv;
    };
    for (const Case& c : {Case{"video", &video, "Get", true}, Case{"priced", &priced, "", false}}) {
        SCOPED_TRACE(c.name);
        BoosterUI* slot = Slot();
        slot->ShowBooster(Properties(*c.row));
        CombinedModePurchaseButton& button = *slot->_purchaseButton;
        EXPECT_TRUE(Shown(&button));
        EXPECT_EQ(button.messageText->text(), c.message);
        EXPECT_EQ(button.adButtonIndicator->activeSelf(), c.rv);
        EXPECT_EQ(Shown(button.priceText.Get()), !c.rv);
        if (!c.rv) {
            EXPECT_EQ(button.priceText->text(), "700");
            EXPECT_EQ(button.purchaseButtonPoints->Placement().SubPlacement,
                      std::optional<std::string>("BoosterArmor"));
        }
        EXPECT_EQ(button.AdsPlacement(), provider->GetConfig(c.row->Type).rvPlacement);
        // The test table has a text for the armour title but none for thermal vision, and a key
        // without a text is shown as the key itself.
        EXPECT_EQ(slot->_slot->_boosterTitle->text(),
                  c.row->Type == BoosterType::Armor ? "Armour" : "booster_title_thermal_vision");
        EXPECT_FALSE(Shown(slot->_equippedText.Get()));
    }
}

// One slot is shown three times, so each showing also has to undo the one before. The first two
// use the same row with unlock level 8 and differ only in Locked: the flag does the locking, and
// the level only supplies the number in the text.
TEST_F(BoosterSlot, ALockedOptionIsDimmedWithItsUnlockMissionAndNoButtonUnlessItSpins) {
    const Load::BoosterConfig row = Row(BoosterType::Armor, 700, 8);
    BoosterUI* slot = Slot();
    BoosterUIProperties locked = Properties(row);
    locked.Locked = true;
    slot->ShowBooster(locked);
    EXPECT_TRUE(slot->_lockedState._object->activeSelf());
    EXPECT_EQ(slot->_lockedState._unlockText->text(), "Unlocks at mission 8");
    EXPECT_FLOAT_EQ(slot->_lockedState._images.front()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(slot->_slot->_boosterTitle->color().a, 0.3f);
    EXPECT_FALSE(Shown(slot->_purchaseButton.Get()));

    slot->ShowBooster(Properties(row));
    EXPECT_FALSE(slot->_lockedState._object->activeSelf()) << "a new showing resets the look";
    EXPECT_FLOAT_EQ(slot->_lockedState._images.front()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(slot->_slot->_boosterTitle->color().a, 1.0f);
    EXPECT_TRUE(Shown(slot->_purchaseButton.Get()));

    // A locked load-out option always spins, and shows its button after.
    const Load::BoosterConfig loadOut = Row(BoosterType::BiggerLoadOut, 250, 8);
    BoosterUIProperties spinning = Properties(loadOut);
    spinning.Locked = true;
    spinning.UseSlotAnim = true;
    // The properties hold the option by shared pointer, so an amount set here, after they were
    // built, is still the one the slot's title shows.
    spinning.BoosterOption->Amount = 4;
    slot->ShowBooster(spinning);
    EXPECT_FALSE(Shown(slot->_purchaseButton.Get()));
    // Index 0 spins for 4.01 s; the extra 0.4 s leaves time for the button's reveal, so the check
    // comes at about 4.41 s.
    rig.hud.StepSeconds(BoosterSlotView::SpinDuration(0) + 0.4f);
    EXPECT_TRUE(Shown(slot->_purchaseButton.Get()));
    const bool torpedoes = rig.hud.mission->VehicleData->IsPrimaryAmmoTorpedoType;
    EXPECT_EQ(slot->_slot->_boosterTitle->text(), torpedoes ? "+4 torpedoes" : "+4 shells");
}

TEST_F(BoosterSlot, TheReelsStopInSlotOrderAndThenTheButtonGrowsIn) {
    const Load::BoosterConfig row = Row(BoosterType::Armor, 700);
    std::vector<BoosterUI*> slots;
    for (int index = 0; index < 3; ++index) {
        BoosterUI* slot = Slot();
        BoosterUIProperties properties = Properties(row, index);
        properties.UseSlotAnim = true;
        properties.Accented = index == 1;
        slot->ShowBooster(properties);
        EXPECT_FALSE(Shown(slot->_purchaseButton.Get())) << "hidden while the reel spins";
        EXPECT_TRUE(slot->_slot->_boosterTitle->text().empty());
        slots.push_back(slot);
    }
    // 1 s pause, then 15 ticks from 0.02 s growing by 0.01 s, and a last one
    // 1.5 s longer than the one before: 4.01 s, 4.19 s and 4.38 s.
    const float stops[] = {4.01f, 4.19f, 4.38f};
    // For index 0 the 15 ticks run from 0.02 s to 0.16 s and add up to 1.35 s, and the last one
    // takes 0.16 + 1.5 = 1.66 s, so 1 + 1.35 + 1.66 = 4.01 s. Each further slot has one tick more:
    // index 1 goes up to 0.17 s, which gives 1 + 1.52 + 1.67 = 4.19 s.
    for (int index = 0; index < 3; ++index) {
        EXPECT_NEAR(BoosterSlotView::SpinDuration(index), stops[index], 1e-4f);
    }
    // A value of -1 marks a reel not yet seen to stop, so only the first frame with the button
    // shown is recorded.
    std::vector<float> stoppedAt(3, -1.0f);
    const float frame = Testing::HudRig::Frame;
    // The 5 s cover the latest stop at 4.38 s and leave about 0.6 s for the last button to reach
    // full size before the scales are read.
    for (int step = 1; step * frame < 5.0f; ++step) {
        rig.Step();
        for (int index = 0; index < 3; ++index) {
            if (stoppedAt[index] < 0.0f && Shown(slots[index]->_purchaseButton.Get())) {
                stoppedAt[index] = static_cast<float>(step) * frame;
            }
        }
    }
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(stoppedAt[index], stops[index], 0.05f);
        EXPECT_EQ(slots[index]->_slot->_boosterTitle->text(), "Armour");
        EXPECT_FLOAT_EQ(slots[index]->_slot->_boosterTitle->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(slots[index]->_purchaseButton->transform()->localScale().x, 1.0f);
        // Only the middle slot was shown with Accented set, so the effect must be on there and off
        // on both neighbours.
        EXPECT_EQ(slots[index]->_slot->_accentVFX->activeSelf(), index == 1);
        // The last two ticks bring the icon in: it fills the reel's end.
        const auto& reel = slots[index]->_slot->_slots;
        for (size_t i = reel.size() - 2; i < reel.size(); ++i) {
            EXPECT_EQ(reel[i]->sprite(), provider->Icon(provider->GetConfig(BoosterType::Armor)));
        }
    }
    EXPECT_LT(stoppedAt[0], stoppedAt[1]);
    EXPECT_LT(stoppedAt[1], stoppedAt[2]);
}

TEST_F(BoosterSlot, AReelStackedAgainstItsSpinSpeedWarnsAndNeverShowsTheButton) {
    const Load::BoosterConfig row = Row(BoosterType::Armor, 700);
    BoosterUI* slot = Slot();
    // The speed is turned negative before the showing, because ShowBooster is where the warning is
    // expected.
    slot->_slot->_spinSpeed = -1.0f;
    BoosterUIProperties properties = Properties(row);
    properties.UseSlotAnim = true;
    kit::LogCapture log;
    slot->ShowBooster(properties);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "SLOT is wrong.."));
    // Index 0 would normally stop at 4.01 s, so after 6 s a hidden button is not merely late.
    rig.hud.StepSeconds(6.0f);
    EXPECT_FALSE(Shown(slot->_purchaseButton.Get()));
}

// Both ways of paying lead to the same feedback: 0.25 s of effect and 0.5 s of waiting, so the
// report is due 0.75 s after the purchase. The checks sit on either side of that, at 0.7 s with
// nothing reported and at 0.8 s with exactly one report.
TEST_F(BoosterSlot, TheActivationReachesTheScreenThreeQuartersOfASecondAfterThePurchaseWithInputHeld) {
    const Load::BoosterConfig priced = Row(BoosterType::Armor, 700);
    const Load::BoosterConfig video = Row(BoosterType::ThermalVision, 0);
    struct Case {
        const char* name;
        const Load::BoosterConfig* row;
    };
    for (const Case& c : {Case{"bought", &priced}, Case{"video", &video}}) {
        SCOPED_TRACE(c.name);
        BoosterUI* slot = Slot();
        slot->ShowBooster(Properties(*c.row));
        std::vector<BoosterType> reached;
        slot->OnActivated = [&reached](const std::shared_ptr<Player::BoosterOptionData>& option) {
            reached.push_back(option->Type);
        };
        CombinedModePurchaseButton& button = *slot->_purchaseButton;
        if (c.row->PointsPrice > 0) {
            button.purchaseButtonPoints->OnClick();
        } else {
            button.adsButton->ReportResult(false);
            EXPECT_TRUE(Frame().IsInteractable()) << "a video without its reward takes nothing";
            button.adsButton->ReportResult(true);
        }
        EXPECT_FALSE(Frame().IsInteractable());
        rig.hud.StepSeconds(0.7f);
        EXPECT_TRUE(reached.empty());
        EXPECT_FALSE(Frame().IsInteractable()) << "no other slot or button reacts meanwhile";
        EXPECT_FALSE(Shown(&button)) << "the button shrank away";
        EXPECT_TRUE(slot->_activationVFX->activeSelf());
        EXPECT_TRUE(Shown(slot->_equippedText.Get()));
        rig.hud.StepSeconds(0.1f);
        EXPECT_EQ(reached, std::vector<BoosterType>{c.row->Type});
        EXPECT_TRUE(Frame().IsInteractable());
        // Both sources of a purchase fire once more after the activation. The 1 s that follows is
        // longer than the 0.75 s a second report would need, so a count of 1 shows that repeats
        // are ignored.
        button.adsButton->ReportResult(true);
        if (button.purchaseButtonPoints) {
            button.purchaseButtonPoints->OnClick();
        }
        rig.hud.StepSeconds(1.0f);
        EXPECT_EQ(reached.size(), 1u) << "taken once";
    }
}

} // namespace
} // namespace Game::Core::UI::BoosterUI_test
