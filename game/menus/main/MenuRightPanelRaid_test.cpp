/*
 * Checks the raid panel in two ways. The first test feeds plain facts to the static Arrange and
 * compares the whole result, with no scene or services. The second opens a real menu through
 * MenuRig with a fake raid bound, then calls the panel's video callback directly and watches both
 * the heal button and the signal bus.
 */
#include "game/menus/main/MenuRightPanelRaid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/events/timed/types/IRaidEventController.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/main/testing/MenuRig.h"
#include "game/menus/types/IMenuRightPanelRaid.h"

namespace Game::Menus::MenuRightPanelRaid_test {
namespace {

using Arrangement = MenuRightPanelRaid::Arrangement;
using Facts = MenuRightPanelRaid::Facts;
using Testing::MenuRig;

TEST(MenuRightPanelRaid, WarnsHealsAndNamesTheWithdrawByTheRaidsState) {
    struct Case {
        const char* name;
        Facts facts;
        Arrangement expected;
    };
    // Fields left out of an expected row keep their false defaults, and the comparison covers
    // every field, so a row also fails when something extra is shown. The first two rows pin the
    // edge of the warning: 250 of 1000 is exactly a quarter and warns, 251 does not.
    const std::vector<Case> cases = {
        {"a quarter of the base warns",
         {.currentHp = 250, .baseHp = 1000, .raidStarted = true, .raidLevel = 2, .highScore = 10, .canHeal = true},
         {.hpWarning = true, .healShown = true, .withdrawKey = "raid_withdraw"}},
        {"just above a quarter does not",
         {.currentHp = 251, .baseHp = 1000, .raidStarted = true, .raidLevel = 2, .highScore = 10, .canHeal = true},
         {.healShown = true, .withdrawKey = "raid_withdraw"}},
        {"full hit points: no heal even when one is left",
         {.currentHp = 1000, .baseHp = 1000, .raidStarted = true, .raidLevel = 3, .highScore = 10, .canHeal = true},
         {.withdrawKey = "raid_withdraw"}},
        {"first level, not started, no score",
         {.currentHp = 1000, .baseHp = 1000, .raidStarted = false, .raidLevel = 1, .highScore = 0, .canHeal = false},
         {.boatWarning = true, .tutorialFinger = true, .withdrawKey = "raid_withdraw_quit"}},
        {"no raid vehicle: nothing to warn of",
         {.currentHp = 0, .baseHp = 0, .raidStarted = true, .raidLevel = 1, .highScore = 5, .canHeal = true},
         {.withdrawKey = "raid_withdraw_quit"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuRightPanelRaid::Arrange(c.facts), c.expected) << c.name;
    }
}

// A raid in progress: level 2, half its hit points, a heal left.
class DamagedRaid final : public Events::IRaidEventController {
public:
    bool IsEnabled() const override { return true; }
    bool IsUnlocked() const override { return true; }
    bool IsRaidActive() const override { return true; }
    bool IsRaidStarted() const override { return true; }
    int32_t Score() const override { return 40; }
    int32_t HighScore() const override { return 40; }
    bool CanHeal() const override { return true; }
    // Half of the base lies below full, so the heal is offered, yet above the quarter at which the
    // warning starts.
    float CurrentHp() const override { return 500.0f; }
    float BaseHp() const override { return 1000.0f; }
    void MenuWithdrawClicked() override {}
};

TEST(MenuRightPanelRaid, AVideoWithoutItsRewardLeavesTheHealAndAGrantedOneHealsFromTheMenu) {
    MenuRig rig;
    DamagedRaid raid;
    // The raid, progression and level are set before the menu opens, because MenuScreen picks the
    // right panel from the progression's value at that moment.
    rig.project->Bind<Events::IRaidEventController>().FromInstance(raid);
    rig.progression.value.SetValue(Core::MissionProgressType::RaidEvent);
    rig.raid.SetLevel(2);
    std::vector<Core::VehicleHealRequestSignal> heals;
    kit::Disposable heard = rig.bus->Subscribe<Core::VehicleHealRequestSignal>(
        [&heals](const Core::VehicleHealRequestSignal& signal) { heals.push_back(signal); });
    ASSERT_NE(rig.OpenMenu(), nullptr);
    // The compact layout derives from this class, so the cast holds for either layout.
    auto* panel = dynamic_cast<MenuRightPanelRaid*>(rig.ui->GetScreen<IMenuRightPanelRaid>());
    ASSERT_NE(panel, nullptr);
    engine::GameObject* heal = panel->_healButton->gameObject();
    EXPECT_TRUE(heal->activeSelf());
    EXPECT_EQ(panel->_missionNumberText->text(), "2");
    EXPECT_EQ(panel->_egpScoreText->text(), "40<sprite name=\"EGP\">");
    EXPECT_EQ(panel->_withdrawTxt->text(), "raid_withdraw");

    // The unrewarded end has to be tried first: a granted one hides the button and sends the
    // signal, which would spoil both checks.
    panel->OnHealRewarded(false);
    EXPECT_TRUE(heal->activeSelf());
    EXPECT_TRUE(heals.empty());
    panel->OnHealRewarded(true);
    EXPECT_FALSE(heal->activeSelf());
    // Asserted rather than expected, since heals[0] below would be out of range on an empty
    // vector.
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_EQ(heals[0].HealPercent, 10);
    EXPECT_TRUE(heals[0].FromMenu);
}

} // namespace
} // namespace Game::Menus::MenuRightPanelRaid_test
