/*
 * Checks the sharded armory's tutorial by firing menu signals through VehicleRig and reading which
 * step is shown and which are recorded as done. The tests follow the path from the menu to a new
 * vehicle level, a battle that interrupts the upgrade step, an armory without its purchase panel,
 * and the start conditions. The rules are given by hand, so no configuration is needed; levels and
 * the league popup are set on the rig's own data before the signal that makes the tutorial read
 * them.
 */
#include "game/battle/hud/tutorials/VehicleBasedTutorialsUpgrade.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/hud/testing/MenuTutorialRig.h"
#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"

namespace Game::Core::UI::VehicleBasedTutorialsUpgrade_test {
namespace {

using Testing::MenuTutorialRig;
using Step = EMetaTutorialStep;

// The sharded armory's tutorial with the vehicle upgrades switched on, on
// the menus' stand-in screens.
struct VehicleRig {
    // Declared before the tutorial and so destroyed after it, as the tutorial is made from it.
    MenuTutorialRig menus;
    std::unique_ptr<VehicleBasedTutorialsUpgrade> tutorial = menus.Make<VehicleBasedTutorialsUpgrade>();

    explicit VehicleRig(VehicleBasedTutorialsUpgrade::Rules rules = {.vehicleUpgradesActive = true}) {
        tutorial->UseRules(rules);
        menus.Start(*tutorial);
        menus.LeftPanel();
    }
    void MenuOpened() {
        menus.Bus().Fire(MenuOpenedSignal{});
        menus.Step(3);
    }
    // The press closes the menu's step. The purchase panel is made before ArmoryOpenedSignal
    // because the tutorial gives up on the upgrade step when it finds no such panel open.
    void ArmoryOpened() {
        menus.Bus().Fire(ArmoryButtonPressedSignal{});
        menus.Step(2);
        menus.PurchasePanel();
        menus.Bus().Fire(ArmoryOpenedSignal{});
        menus.Step(3);
    }
};

TEST(VehicleBasedTutorialsUpgrade, PointsAtTheArmoryOnceAndEndsWithTheVehiclesNextLevel) {
    VehicleRig rig;
    rig.MenuOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::OpenShardedArmory) << "its own step, not the legacy armory's";
    EXPECT_EQ(rig.menus.ShownTarget(), rig.menus.LeftPanel().armory.Get());

    rig.ArmoryOpened();
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::OpenShardedArmory));
    EXPECT_FALSE(rig.menus.steps.IsStepCompleted(Step::OpenArmory)) << "the legacy armory's step is left alone";
    Testing::FakePurchasePanel& panel = rig.menus.PurchasePanel();
    EXPECT_EQ(rig.menus.ShownStep(), Step::TapToUpgradeVehicle);
    EXPECT_EQ(rig.menus.ShownTarget(), panel.upgrade.Get());
    EXPECT_EQ(panel.madeFree, 1) << "the next vehicle level is free";

    // The level's current value, and the same value told again, end nothing.
    rig.menus.vehicleProgress.SetVehicleLevel("VIISubmarine", 0);
    rig.menus.Step(2);
    EXPECT_EQ(rig.menus.ShownStep(), Step::TapToUpgradeVehicle);

    // The step was shown at level 0, so the rise to 1 is the first value that differs and ends the
    // tutorial.
    rig.menus.vehicleProgress.IncrementVehicleLevel("VIISubmarine", 1);
    rig.menus.Step(3);
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::TapToUpgradeVehicle));
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined);
    EXPECT_FALSE(rig.tutorial->InProgress());

    rig.MenuOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined);
    rig.ArmoryOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "finished for good";
    // Still 1: opening the armory after the finish does not make another level free.
    EXPECT_EQ(panel.madeFree, 1);
}

TEST(VehicleBasedTutorialsUpgrade, ABattleStartedFromTheArmoryCountsTheUpgradeStepAsDone) {
    VehicleRig rig;
    rig.MenuOpened();
    rig.ArmoryOpened();
    ASSERT_EQ(rig.menus.ShownStep(), Step::TapToUpgradeVehicle);
    rig.menus.Ui().TryClose<Menus::IArmoryShardedPurchasePanel>();
    rig.menus.Bus().Fire(GameplayWillStartSignal{});
    rig.menus.Step(3);
    // The framework counts a closed screen as a finished step; the vehicle
    // level has not changed, so the tutorial itself goes on.
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::TapToUpgradeVehicle));
    rig.MenuOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "every step done: the next menu finishes it";
}

// Once the armory has been opened the menu no longer points at it, while
// the upgrade step waits for the next armory that has its panel.
TEST(VehicleBasedTutorialsUpgrade, AMenuAfterTheArmoryWasOpenedPointsNowhereAndTheNextArmoryShowsTheUpgrade) {
    VehicleRig rig;
    rig.MenuOpened();
    ASSERT_EQ(rig.menus.ShownStep(), Step::OpenShardedArmory);
    // Fired by hand and not through ArmoryOpened, which would make the purchase panel that has to
    // be absent here.
    rig.menus.Bus().Fire(ArmoryButtonPressedSignal{});
    rig.menus.Step(2);
    rig.menus.Bus().Fire(ArmoryOpenedSignal{});
    rig.menus.Step(3);
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "no purchase panel open: the step waits";
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::OpenShardedArmory));

    // Neither branch of the menu's check applies: the armory step is done, and the upgrade step,
    // still open, keeps the tutorial from finishing.
    rig.MenuOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "the armory is not pointed at again";
    EXPECT_FALSE(rig.menus.steps.IsStepCompleted(Step::TapToUpgradeVehicle));

    rig.ArmoryOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::TapToUpgradeVehicle);
}

// Where the two upgrade tutorials part: the vehicle one takes any level from
// the tutorial's on and needs the switch on.
TEST(VehicleBasedTutorialsUpgrade, StartsWithTheSwitchOnFromTheTutorialsLevelOn) {
    // The defaults qualify and each row after the first changes one value. Level 4 is expected to
    // pass and level 2 to fail, which pins the level as a minimum.
    struct Case {
        const char* name;
        bool expected;
        int32_t level = 3;
        bool switchOn = true;
        bool leaguePopup = false;
        bool fleetUnlocked = false;
        bool tutorialOn = true;
    };
    const Case cases[] = {
        {.name = "at the level", .expected = true},
        {.name = "one level later", .expected = true, .level = 4},
        {.name = "one level before", .expected = false, .level = 2},
        {.name = "the switch off", .expected = false, .switchOn = false},
        {.name = "a league popup due", .expected = false, .leaguePopup = true},
        {.name = "the fleet unlocked", .expected = false, .fleetUnlocked = true},
        {.name = "the tutorial off", .expected = false, .tutorialOn = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleRig rig({.upgradesTutorial = c.tutorialOn,
                        .upgradesTutorialLevel = 3,
                        .fleetUnlocked = c.fleetUnlocked,
                        .vehicleUpgradesActive = c.switchOn});
        // The tutorial has already started by now; the level and the popup still count because
        // they are read when the menu opens.
        rig.menus.progress.SetLevel(c.level);
        rig.menus.leagues.popupDue = c.leaguePopup;
        rig.MenuOpened();
        EXPECT_EQ(rig.menus.ShownStep(), c.expected ? Step::OpenShardedArmory : Step::Undefined);
    }

    // One level past the tutorial's: the legacy armory's tutorial stays quiet.
    MenuTutorialRig menus;
    // Level 4 against the default tutorial level of 3: the vehicle tutorial accepts it, as 4 is
    // not below 3, while this one wants exactly 3.
    menus.progress.SetLevel(4);
    auto upgrades = menus.Make<UpgradesMetaTutorial>();
    upgrades->UseRules(UpgradesMetaTutorial::Rules{});
    upgrades->UseUpgradeCheck([](int32_t) { return false; });
    menus.Start(*upgrades);
    menus.LeftPanel();
    menus.Bus().Fire(MenuOpenedSignal{});
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);
}

} // namespace
} // namespace Game::Core::UI::VehicleBasedTutorialsUpgrade_test
