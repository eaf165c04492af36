/*
 * Checks the info panel, its stats handler and single stat views, from the page chosen for a
 * vehicle down to the rounding of a number. The panel tests open it through the armory rig, change
 * levels through the rig's progress data or upgrade controller, and compare each view as one line
 * of text. Vehicle level and upgrade levels are separate inputs: the first moves only the gain in
 * brackets, the second moves the main value. The StatView tests need no game services and run on a
 * small UI rig of their own.
 */
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/menus/armory/DpmStatsView.h"
#include "game/menus/armory/StatView.h"
#include "game/menus/armory/testing/ArmoryShardedScreenRig.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/meta/shop/types/CurrencyReward.h"

namespace Game::Menus::ArmoryShardedVehicleInfoPanel_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Testing::ArmoryShardedScreenRig;

// An unwired label reads as "(none)", so a gap in the template turns up in the compared text
// instead of as a null dereference.
std::string Text(const engine::Ref<engine::Text>& label) { return label.Get() ? label->text() : "(none)"; }

// What a stat view shows: "title: value", with " [gain]" while it previews.
std::string Describe(const StatView& view) {
    std::string text = Text(view._titleLabel) + ": " + Text(view._mainValueLabel);
    if (view.IsPreviewShown()) {
        text += " [" + Text(view._upgradeValueLabel) + "]";
    }
    return text;
}

std::vector<std::string> Stats(ArmoryShardedVehicleInfoPanel& panel) {
    std::vector<std::string> lines;
    for (StatView* view : panel._statsPanel->SpawnedViews()) {
        lines.push_back(Describe(*view));
    }
    return lines;
}

// Looks at the object's own flag, not at its parents', because that flag is what OnToggled sets. A
// null component counts as hidden.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeSelf(); }

TEST(ArmoryShardedVehicleInfoPanel, ThePagesFollowTheVehiclesState) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* vehicle;
        bool toggleRow;
        bool stats;
        std::string description;
        std::string extras;
    };
    // One vehicle for each view state, in the order Upgradable, Accessible, Purchasable. The same
    // panel goes through all of them, so each row also checks that nothing is left over from the
    // row before.
    const Case cases[] = {
        {"VIISubmarine", true, true, "The workhorse.", "hidden"},
        {"i58Submarine", true, false, "A long reach.", "extras 2"},
        {"GatoSubmarine", false, false, "desc_GatoSubmarine", "hidden"},
    };
    for (const Case& c : cases) {
        panel->Initialize(c.vehicle);
        rig.Step();
        const engine::Transform* row = panel->_toggle->transform()->parent();
        EXPECT_EQ(row->gameObject()->activeSelf(), c.toggleRow) << c.vehicle;
        EXPECT_EQ(panel->_toggle->IsEnabled().Value(), c.stats) << c.vehicle;
        EXPECT_EQ(Shown(panel->_statsPanel.Get()), c.stats) << c.vehicle;
        EXPECT_EQ(Shown(panel->_descriptionView.Get()), !c.stats) << c.vehicle;
        EXPECT_EQ(Text(panel->_descriptionView->_description), c.description) << c.vehicle;
        engine::GameObject* extras = panel->_descriptionView->_bundle.Get();
        // An active list is recognised by its object name, which the template sets to "_bundle";
        // reading "extras 2" therefore proves that the fill has run on it.
        EXPECT_EQ(extras->activeSelf() ? extras->name() : "hidden", c.extras) << c.vehicle;
    }

    // The toggle of an accessible vehicle turns to its stats and back.
    panel->Initialize("i58Submarine");
    // Clicks the real button, so the test covers the way from the click through the toggle's
    // property to OnToggled.
    panel->_toggle->toggleButton->onClick.Invoke();
    EXPECT_TRUE(Shown(panel->_statsPanel.Get()));
    EXPECT_FALSE(Shown(panel->_descriptionView.Get()));

    // A vehicle without configuration keeps what was shown.
    panel->Initialize("Zeppelin");
    EXPECT_EQ(panel->VehicleId(), "i58Submarine");
    EXPECT_EQ(Text(panel->_descriptionView->_description), "A long reach.");

    // 7 lies outside the enum and reaches the default branch.
    EXPECT_THROW(panel->HandleViewStates(static_cast<ArmoryShardedVehicleState>(7)), std::out_of_range);
}

TEST(ArmoryShardedVehicleInfoPanel, StatsShowTheNextLevelsGainAndFollowTheVehiclesLevel) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    // Stored before the panel opens, so Initialize finds a level to subscribe to and needs no
    // upgrade signal.
    rig.progress.SetVehicleLevel("VIISubmarine", 2);
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    // Entry 2 adds a damage level and no speed.
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Torpedo damage: 100 [+40]", "TorpedoSpeed: 40 m/s"}));

    struct Case {
        uint32_t level;
        std::vector<std::string> stats;
    };
    // Level 5 lies past the last entry and clears both gains; going back to 0 shows that a falling
    // level is followed too. The main values stay at 100 and 40 throughout, as no upgrade type is
    // raised.
    const Case cases[] = {
        {3, {"Torpedo damage: 100", "TorpedoSpeed: 40 m/s [+5 m/s]"}},
        {4, {"Torpedo damage: 100 [+40]", "TorpedoSpeed: 40 m/s [+5 m/s]"}},
        {5, {"Torpedo damage: 100", "TorpedoSpeed: 40 m/s"}},
        {0, {"Torpedo damage: 100 [+40]", "TorpedoSpeed: 40 m/s [+5 m/s]"}},
    };
    for (const Case& c : cases) {
        // No step in between: the level subscription updates the views within the call.
        rig.progress.SetVehicleLevel("VIISubmarine", c.level);
        EXPECT_EQ(Stats(*panel), c.stats) << "vehicle level " << c.level << " of 5";
    }
    StatView* damage = nullptr;
    ASSERT_TRUE(panel->_statsPanel->TryGetStatView(EAdsPlacementType::TorpedoDamage, damage));
    EXPECT_EQ(damage->_icon->spriteName(), "Upgrade_TorpedoDamage");
    // These bounds are the scale of the bar, so a damage of 100 is an empty bar and 300 a full
    // one.
    EXPECT_FLOAT_EQ(damage->MinValue(), 100.0f);
    EXPECT_FLOAT_EQ(damage->MaxValue(), 300.0f);
}

TEST(ArmoryShardedVehicleInfoPanel, AVehicleNeverRaisedIsFollowedFromItsFirstBoughtLevel) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(rig.progress.TryGetReactiveLevelProperty("VIISubmarine"), nullptr) << "no level stored yet";
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Torpedo damage: 100 [+40]", "TorpedoSpeed: 40 m/s [+5 m/s]"}));

    // The first level as the upgrade section buys it: the types' levels, then the vehicle's.
    rig.controller.UpgradeAddLevel(EAdsPlacementType::TorpedoDamage, 0, 1, "VIISubmarine");
    rig.controller.UpgradeAddLevel(EAdsPlacementType::TorpedoSpeed, 0, 1, "VIISubmarine");
    rig.progress.IncrementVehicleLevel("VIISubmarine", 1);
    // Gives the panel the frame that WatchLevelNextFrame waits for. By then the vehicle's level is
    // stored and can be subscribed to.
    rig.Step(2);
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Torpedo damage: 140 [+40]", "TorpedoSpeed: 45 m/s"}))
        << "entry 1 adds a damage level only";
    // Followed without a step this time, which shows that the late look ended in a lasting
    // subscription.
    rig.progress.SetVehicleLevel("VIISubmarine", 5);
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Torpedo damage: 140", "TorpedoSpeed: 45 m/s"}));
}

TEST(ArmoryShardedVehicleInfoPanel, AnUpgradeGrowsTheBarAndAnotherVehicleRebuildsTheViews) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    StatView* damage = nullptr;
    ASSERT_TRUE(panel->_statsPanel->TryGetStatView(EAdsPlacementType::TorpedoDamage, damage));
    engine::Slider* bar = damage->_animatedSliderView->_sliders[StatView::SLIDER_CURRENT].Get();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    // Two damage levels at 40 each take the value from 100 to 180.
    rig.controller.UpgradeAddLevel(EAdsPlacementType::TorpedoDamage, 0, 2, "VIISubmarine");
    EXPECT_EQ(Text(damage->_mainValueLabel), "180") << "the value at once";
    // Caught early on purpose: the label jumps to the new value, while the bar must have left 0
    // without having reached its goal.
    rig.Step(2);
    EXPECT_GT(bar->value(), 0.0f);
    EXPECT_LT(bar->value(), 0.4f) << "the bar on its way";
    rig.Step(100);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f) << "(180 - 100) / (300 - 100)";

    // This vehicle's three gun types share one view, hence the count of 1. The old pointer may
    // still be read below because pooled views are deactivated, not destroyed.
    panel->Initialize("GatoSubmarine");
    EXPECT_EQ(panel->_statsPanel->SpawnedViews().size(), 1u);
    EXPECT_FALSE(damage->gameObject()->activeSelf()) << "the old view went back to the pool";
}

TEST(DpmStatsView, AGunsThreeTypesShareOneViewWhateverTheirOrder) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    // Rate, damage, accuracy: the damage type comes second.
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("GatoSubmarine");
    ASSERT_NE(panel, nullptr);
    // The panel holds its stats page by the base type; the cast confirms that the template put the
    // merging handler there.
    auto* dpm = dynamic_cast<DpmStatsView*>(panel->_statsPanel.Get());
    ASSERT_NE(dpm, nullptr);
    ASSERT_EQ(dpm->SpawnedViews().size(), 1u) << "one view for the group";
    // 10 x 60 x 1.5; the next level adds a rate level: 10 x 70 x 1.5.
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Flak DPM: 900 [+150]"}));
    for (EAdsPlacementType member :
         {EAdsPlacementType::GunDamage, EAdsPlacementType::GunReload, EAdsPlacementType::GunAccuracy}) {
        StatView* view = nullptr;
        ASSERT_TRUE(dpm->TryGetStatView(member, view)) << static_cast<int>(member);
        EXPECT_EQ(view, dpm->SpawnedViews()[0]);
    }
    StatView* view = dpm->SpawnedViews()[0];
    EXPECT_FLOAT_EQ(view->MinValue(), 10.0f) << "the bar starts at the damage's own level-1 value";
    // 14 x 80 x 1.7 is 1904, the product of the three types' highest values. On this scale the
    // present 900 fills (900 - 10) / (1904 - 10), about 0.47 of the bar.
    EXPECT_FLOAT_EQ(view->MaxValue(), 14.0f * 80.0f * 1.7f);

    rig.progress.SetVehicleLevel("GatoSubmarine", 1);
    // Initialize reads the stored level afresh and rebuilds the views, so the view is fetched
    // again instead of reusing the earlier pointer. Entry 1 raises the damage from 10 to 12: 1080
    // - 900 gives the 180.
    panel->Initialize("GatoSubmarine");
    view = dpm->SpawnedViews()[0];
    EXPECT_EQ(Stats(*panel), (std::vector<std::string>{"Flak DPM: 900 [+180]"})) << "12 x 60 x 1.5";

    rig.controller.UpgradeAddLevel(EAdsPlacementType::GunAccuracy, 0, 1, "GatoSubmarine");
    EXPECT_EQ(Text(view->_mainValueLabel), "960") << "an accuracy upgrade reaches the group's view: 10 x 60 x 1.6";
}

TEST(DpmStatsView, EveryGunKindMergesIntoItsDamagePerMinute) {
    ArmoryShardedScreenRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedVehicleInfoPanel* panel = rig.OpenInfo("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    auto* dpm = dynamic_cast<DpmStatsView*>(panel->_statsPanel.Get());
    ASSERT_NE(dpm, nullptr);
    using T = EAdsPlacementType;
    struct Case {
        std::vector<T> types;
        std::string shown;
    };
    // The order of the types differs from row to row, and the second row starts with accuracy, so
    // neither the merging nor the main type may depend on damage coming first. The last row is a
    // stat outside any gun group.
    const Case cases[] = {
        {{T::GunDamage, T::GunReload, T::GunAccuracy}, "Flak DPM: 900"},
        {{T::GatlingGunAccuracy, T::GatlingGunRoundsPerMinute, T::GatlingGunDamage}, "M134 DPM: 15K"},
        {{T::MachineGunDamage, T::MachineGunRoundsPerMinute, T::MachineGunAccuracy}, "M2 Browning DPM: 1.2M"},
        {{T::TorpedoSpeed}, "TorpedoSpeed: 40 m/s"},
    };
    for (const Case& c : cases) {
        dpm->Initialize("VIISubmarine", c.types);
        // Leaves out the gains, so Describe returns the plain title and value.
        dpm->HideNextValues();
        ASSERT_EQ(dpm->SpawnedViews().size(), 1u) << c.shown;
        EXPECT_EQ(Describe(*dpm->SpawnedViews()[0]), c.shown);
        // The handler keys its views by the group's main type, so the first type of a gun group
        // must lead to the only key. A stat that belongs to no group gives None.
        EXPECT_EQ(DpmStatsView::GetMainStatType(c.types[0]),
                  c.types.size() == 3 ? dpm->Views().begin()->first : T::None);
    }
}

// One stat view without a scene's services.
struct StatViewRig {
    engine::testing::UiRig ui;
    StatView* view = nullptr;

    // Wires just the value label and the reward receiver; title, icon and bars stay unset, so the
    // calls made on this view have to cope without them.
    StatViewRig() {
        engine::RectTransform* rect = engine::UiFactory::CreateRect("Stat", ui.root());
        view = rect->gameObject()->AddComponent<StatView>();
        view->_mainValueLabel = engine::UiFactory::CreateText("_mainValueLabel", rect, "");
        view->_rewardReceiver = engine::UiFactory::CreateRect("_rewardReceiver", rect);
    }
};

TEST(StatView, ValuesRoundHalvesToEvenAtTheSecondDecimal) {
    StatViewRig rig;
    struct Case {
        DisplayUnit unit;
        float value;
        const char* text;
    };
    const DisplayUnit plain;
    const DisplayUnit suffix{"{0}", 1.0f, true};
    // 0.125 and 0.375 are exact in binary, so they are true ties: the first goes down to 0.12, the
    // second up to 0.38, each to the even digit. Negative zero must lose its sign. With suffixes
    // one decimal is kept, so 1250000 becomes 1.25M and then, again a tie, 1.2M.
    const Case cases[] = {
        {plain, 0.125f, "0.12"},
        {plain, 0.375f, "0.38"},
        {plain, 3.0f, "3"},
        {plain, -0.0f, "0"},
        {{"{0}%", 100.0f, false}, 0.5f, "50%"},
        {{"{0} m/s", 1.0f, false}, 45.5f, "45.5 m/s"},
        {suffix, 900.0f, "900"},
        {suffix, 1250000.0f, "1.2M"},
    };
    for (const Case& c : cases) {
        // Initialize is called per row only to install the unit; the range and start value given
        // here play no part in the text.
        rig.view->Initialize("", 0.0f, 1.0f, 0.0f, nullptr, c.unit);
        EXPECT_EQ(rig.view->GetValueString(c.value), c.text) << c.value << " in " << c.unit.unitFormat;
    }
}

TEST(StatView, UpgradePointsPulseTheReceiverOncePerPoint) {
    StatViewRig rig;
    // The two colors differ, so the comparisons below can tell a pulsing label from one at rest.
    rig.view->_idleColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    rig.view->_receiveColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    rig.view->ReceivedDoober(std::make_shared<Meta::Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, 5));
    EXPECT_TRUE(rig.view->IsPulsing());
    EXPECT_EQ(rig.view->_mainValueLabel->color(), rig.view->_receiveColor);
    // 5 x 0.15 s at 60 frames a second.
    rig.ui.Frame(44);
    EXPECT_TRUE(rig.view->IsPulsing()) << "still on its fifth pulse";
    rig.ui.Frame(3);
    EXPECT_FALSE(rig.view->IsPulsing());
    EXPECT_EQ(rig.view->_mainValueLabel->color(), rig.view->_idleColor);
    // The last pulse has to hand the receiver back at its normal size, not at the scale it
    // happened to reach.
    EXPECT_FLOAT_EQ(rig.view->_rewardReceiver->localScale().x, 1.0f);
}

} // namespace
} // namespace Game::Menus::ArmoryShardedVehicleInfoPanel_test
