// The armory's stat rows: values and units, where the bars sit, and a bought
// level arriving as upgrade-point icons before the bar grows.

#include "game/menus/armory/UpgradeStats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/menus/armory/UpgradeButton.h"
#include "game/menus/armory/testing/ArmoryRig.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Menus::UpgradeStats_test {
namespace {

using Core::MetaSignals;
using Testing::ArmoryRig;
using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Index 0 is the bar of the present value, index 1 that of the next level; at() throws if the row
// has no such slider.
float Bar(UpgradeStat& row, int index) { return row._animatedSliderView->_sliders.at(static_cast<size_t>(index))->value(); }

// The row is never set up here: GetValueString reads nothing but the row's type and unit table, so
// no controller values are involved.
TEST(UpgradeStats, ValuesPrintRoundedHalfToEvenInTheirUnitWithAPlusOnlyForAGain) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    engine::GameObject& object = *engine::GameObject::Create("row");
    auto* row = object.AddComponent<UpgradeStat>();
    row->_upgradeType = T::TorpedoReload;
    struct Case {
        const char* what;
        std::vector<UpgradeStat::DisplayUnit> units;
        float value;
        const char* text;
    };
    // 0.125 is exact in binary and so a true tie, which goes down to 12 hundredths. 0.135f is
    // stored slightly above 0.135 and goes up to 14. In the last case the second entry would have
    // printed "0 km", since 3 × 0.001 rounds away.
    const Case cases[] = {
        {"12.5 hundredths round to even", {}, 0.125f, "0.12"},
        {"13.5 hundredths round to even", {}, 0.135f, "0.14"},
        {"whole numbers print bare", {}, 45.0f, "45"},
        {"the unit of the row's type", {{T::TorpedoReload, "{0}s", 1.0f}}, 1.5f, "1.5s"},
        {"the multiplier goes first", {{T::TorpedoReload, "{0}%", 100.0f}}, 0.25f, "25%"},
        {"another type's unit is not used", {{T::GunReload, "{0}s", 1.0f}}, 2.0f, "2"},
        {"the first matching entry holds",
         {{T::TorpedoReload, "{0} m", 1.0f}, {T::TorpedoReload, "{0} km", 0.001f}},
         3.0f,
         "3 m"},
    };
    for (const Case& c : cases) {
        row->_displayUnits = c.units;
        EXPECT_EQ(row->GetValueString(c.value), c.text) << c.what;
    }
}

TEST(UpgradeStats, BarsSitBetweenTheLevelOneAndTopValuesAndStayEmptyWhenTheyAreEqual) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    engine::GameObject& object = *engine::GameObject::Create("rows");
    auto* damage = object.AddComponent<UpgradeStat>();
    damage->_upgradeType = T::TorpedoDamage; // 100, 140, 180
    // SetUp fills the bounds; before it both are 0 and every position would be 0.
    damage->SetUp();
    EXPECT_FLOAT_EQ(damage->MinValue(), 100.0f);
    EXPECT_FLOAT_EQ(damage->MaxValue(), 180.0f);
    struct Case {
        float value;
        float position;
    };
    // 140 lies at (140 - 100) / (180 - 100) = 0.5; 60 and 500 lie outside the range and stop at
    // its ends.
    for (const Case& c : {Case{100.0f, 0.0f}, Case{140.0f, 0.5f}, Case{180.0f, 1.0f}, Case{60.0f, 0.0f},
                          Case{500.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(damage->NormalizedPosition(c.value), c.position) << c.value;
    }
    auto* reload = object.AddComponent<UpgradeStat>();
    reload->_upgradeType = T::TorpedoReload; // 2 at every level
    reload->SetUp();
    EXPECT_FLOAT_EQ(reload->NormalizedPosition(2.0f), 0.0f);
    // 3 is above both bounds, yet the bar stays empty: equal bounds are handled before any
    // clamping.
    EXPECT_FLOAT_EQ(reload->NormalizedPosition(3.0f), 0.0f);
    // Zoom shows on the zoom slider's scale: a smaller field of view is more.
    auto* zoom = object.AddComponent<UpgradeStat>();
    zoom->_upgradeType = T::Zoom;
    zoom->SetUp();
    // On the raw field of view the order would be reversed; the bounds are taken after the
    // conversion to the slider's scale.
    EXPECT_GT(zoom->MaxValue(), zoom->MinValue());
    EXPECT_FLOAT_EQ(zoom->GetDisplayUpgradeValue(T::Zoom, 1), 5.0f) << "a field of view of 20";
}

TEST(UpgradeStats, TheSelectedRowShowsTheNextLevelOnASecondBarAndOthersHideIt) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    // The row comes from the opened panel, so the values checked below are those drawn by the
    // panel's own path, not by calls from the test.
    UpgradeStat* damage = panel->CurrentStatsContainer()->GetStat(T::TorpedoDamage);
    UpgradeStat* speed = panel->CurrentStatsContainer()->GetStat(T::TorpedoSpeed);
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(speed, nullptr);
    // The checks below depend on damage being the type selected on opening.
    ASSERT_EQ(panel->SelectedUpgradeType(), T::TorpedoDamage);
    EXPECT_TRUE(damage->_animatedSliderView->IsSliderActive(1));
    EXPECT_FLOAT_EQ(Bar(*damage, 0), 0.0f);
    EXPECT_FLOAT_EQ(Bar(*damage, 1), 0.5f) << "level 2 would give 140";
    EXPECT_EQ(damage->_mainValueLabel->text(), "100");
    EXPECT_EQ(damage->_upgradeValueLabel->text(), "+40");
    EXPECT_FALSE(speed->_animatedSliderView->IsSliderActive(1));
    EXPECT_FALSE(speed->_upgradeContainer->gameObject()->activeSelf());
    // A row that is not selected moves its second bar to 0 as well as hiding it, so no old preview
    // is left on it.
    EXPECT_FLOAT_EQ(Bar(*speed, 1), 0.0f);

    // A tap on a row selects its type, as its selector would.
    engine::PointerEventData tap;
    // No step follows the tap, so the signal has to reach the panel and redraw both rows within
    // this call.
    speed->OnPointerDown(tap);
    EXPECT_EQ(panel->SelectedUpgradeType(), T::TorpedoSpeed);
    EXPECT_TRUE(speed->_upgradeContainer->gameObject()->activeSelf());
    EXPECT_FALSE(damage->_animatedSliderView->IsSliderActive(1));
}

TEST(UpgradeStats, ABoughtLevelFliesFivePointIconsToItsRowWhichPulsesAndThenGrowsItsBar) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    rig.Points(100000);
    std::vector<Core::SendRewardDoobersSignal> flights;
    // The subscription lasts as long as this handle. The test records the flights and plays their
    // landing itself by calling ReceivedDoober.
    kit::Disposable icons = rig.bus->Subscribe<Core::SendRewardDoobersSignal>(
        [&](const Core::SendRewardDoobersSignal& s) { flights.push_back(s); });
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    UpgradeStat* row = panel->CurrentStatsContainer()->GetStat(T::TorpedoDamage);
    ASSERT_NE(row, nullptr);
    UpgradeButton* button = panel->_upgradeButton.Get();

    // Goes through the real buy button, so the purchase, the signal and the row's wait are covered
    // together.
    button->_button->onClick.Invoke();
    rig.Step();
    ASSERT_EQ(rig.controller.GetUpgradeLevel(T::TorpedoDamage), 2);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].Receiver, row);
    ASSERT_NE(flights[0].Reward, nullptr);
    // Five is the icon count, whatever the level cost.
    EXPECT_EQ(flights[0].Reward->Amount, 5);
    EXPECT_EQ(flights[0].Reward->RewardIdentifier(),
              Meta::Shop::RewardIdentifier(Data::CurrencyType::UpgradePoints));
    ASSERT_TRUE(flights[0].StartPos.has_value());
    EXPECT_EQ(*flights[0].StartPos, panel->UpgradeButton()->position()) << "from the buy button";
    EXPECT_EQ(row->Identifier(), Meta::Shop::RewardIdentifier(Data::CurrencyType::UpgradePoints));

    // In flight: the row still shows the old level.
    rig.Step(50);
    // The level is already 2 in the controller; the row holds back until an icon lands.
    EXPECT_FLOAT_EQ(Bar(*row, 0), 0.0f);
    EXPECT_EQ(row->_mainValueLabel->text(), "100");

    // The first icon lands: five pulses of 0.15 s, the bar grows meanwhile.
    row->ReceivedDoober(flights[0].Reward);
    EXPECT_TRUE(row->IsPulsing());
    EXPECT_EQ(row->_mainValueLabel->color(), row->_receiveColor);
    // At 0.02 s a step, 36 steps end before the 5 × 0.15 = 0.75 s of pulsing and the three further
    // steps reach 0.78 s.
    rig.Step(36); // 0.72 s: the fifth pulse is not over
    EXPECT_TRUE(row->IsPulsing());
    rig.Step(3);
    EXPECT_FALSE(row->IsPulsing());
    EXPECT_EQ(row->_mainValueLabel->color(), row->_idleColor);
    // Each pulse ends enlarged, so normal size here shows that the completion callback ran.
    EXPECT_EQ(row->_rewardReceiver->localScale(), engine::Vector3(1.0f));
    rig.Step(50);
    EXPECT_FLOAT_EQ(Bar(*row, 0), 0.5f) << "level 2 of 3";
    EXPECT_EQ(row->_mainValueLabel->text(), "140");
    // The same text as before the purchase, but now for the step from 140 to 180, which also puts
    // the second bar at the top.
    EXPECT_EQ(row->_upgradeValueLabel->text(), "+40");
    EXPECT_FLOAT_EQ(Bar(*row, 1), 1.0f);

    // At the top level the gain holder goes.
    button->_button->onClick.Invoke();
    rig.Step();
    ASSERT_EQ(flights.size(), 2u);
    row->ReceivedDoober(flights[1].Reward);
    rig.Step(100);
    EXPECT_EQ(row->_mainValueLabel->text(), "180");
    EXPECT_FLOAT_EQ(Bar(*row, 0), 1.0f);
    // The row is still the selected one; being at the top level is what hides the gain.
    EXPECT_FALSE(row->_upgradeContainer->gameObject()->activeSelf());
}

TEST(UpgradeStats, AGrowthStillWaitingForItsIconsIsCancelledQuietly) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    UpgradeStat* row = panel->CurrentStatsContainer()->GetStat(T::TorpedoDamage);
    ASSERT_NE(row, nullptr);
    // Raises the level directly, without the buy button, so that the wait below runs on a token
    // the test controls.
    rig.controller.UpgradeAddLevel(T::TorpedoDamage, 0, 1);
    rig.Step();
    ASSERT_EQ(rig.controller.GetUpgradeLevel(T::TorpedoDamage), 2);
    kit::CancellationTokenSource cancelled;
    row->OnUpgrade(cancelled.Token());
    cancelled.Cancel();
    // Lands after the cancellation: the row sees the cancelled token at this point and skips the
    // growth.
    row->ReceivedDoober(std::make_shared<Meta::Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, 5));
    rig.Step(100);
    // The controller is at level 2, so a growth that had run would show 0.5 here.
    EXPECT_FLOAT_EQ(Bar(*row, 0), 0.0f) << "the bar keeps the level it showed";
    EXPECT_EQ(row->_mainValueLabel->text(), "100");

    // The container cancels what is still waiting when it goes; a row going
    // while its bar grows leaves nothing behind either.
    UpgradeStats* stats = panel->CurrentStatsContainer();
    // Leaves a wait open on the container's own token, with no icon landing before the container
    // goes.
    stats->OnUpgrade(T::TorpedoDamage);
    UpgradeStat* speed = stats->GetStat(T::TorpedoSpeed);
    rig.controller.UpgradeAddLevel(T::TorpedoSpeed, 0, 1);
    // This token does not come from the container, so the container's cancel does not reach it;
    // the row's own teardown has to stop this growth.
    speed->OnUpgrade(kit::CancellationTokenSource().Token());
    speed->ReceivedDoober(std::make_shared<Meta::Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, 5));
    rig.Step(2);
    // Two steps are 0.04 s, well inside the first pulse, so the destruction below falls in the
    // middle of running tweens.
    ASSERT_TRUE(speed->IsPulsing());
    engine::Object::Destroy(stats->gameObject());
    // Gives leftover callbacks time to fire on the destroyed rows.
    rig.Step(100);
    EXPECT_TRUE(rig.ui->IsOpen<IArmoryUpgradePanel>());
}

} // namespace
} // namespace Game::Menus::UpgradeStats_test
