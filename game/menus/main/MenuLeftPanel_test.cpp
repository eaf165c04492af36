/*
 * Checks the left panel at two depths: Arrange alone against a table of facts, then the whole
 * panel inside a MenuRig, tapped by path and watched through the signals it fires. The
 * locked-section test sets the level before each opening of the menu, because the panel reads its
 * facts when it opens.
 */
#include "game/menus/main/MenuLeftPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/menus/main/GoToSectionButton.h"
#include "game/menus/main/HintView.h"
#include "game/menus/main/testing/MenuRig.h"
#include "game/menus/types/IMenuLeftPanel.h"

namespace Game::Menus::MenuLeftPanel_test {
namespace {

using Arrangement = MenuLeftPanel::Arrangement;
using Testing::MenuRig;

TEST(MenuLeftPanel, ShowsTheSectionsTheLevelTheRaidAndTheLayoutAllow) {
    struct Case {
        const char* name;
        MenuLeftPanel::Facts facts;
        Arrangement expected;
    };
    // Each further configuration is a copy of an earlier one with one or two changes, so the last
    // still has the fleet unlocked. The untouched defaults matter too: ports start at level 3 and
    // the fleet is enabled.
    MenuConfiguration regular;
    regular.FleetUnlocked = false;
    MenuConfiguration compact = regular;
    compact.V35MenuRedesign = true;
    MenuConfiguration unlocked = regular;
    unlocked.FleetUnlocked = true;
    MenuConfiguration compactAmmo = unlocked;
    compactAmmo.CompactAmmoInventory = true;
    compactAmmo.PortsOn = false;
    // Fields a case leaves out are false and are compared as well, so leaving out portsLocked at
    // level 5 asserts that the ports are open.
    const std::vector<Case> cases = {
        {"level 0: nothing", {0, false, unlocked}, Arrangement{}},
        {"regular layout hides the locked fleet",
         {5, false, regular},
         {.armoryShown = true, .ammoShown = true, .portsShown = true, .fleetShown = false, .fleetLocked = true}},
        {"compact layout shows it locked",
         {5, false, compact},
         {.armoryShown = true, .ammoShown = true, .portsShown = true, .fleetShown = true, .fleetLocked = true}},
        {"ports locked below their start level",
         {2, false, unlocked},
         {.armoryShown = true, .ammoShown = true, .portsShown = true, .portsLocked = true, .fleetShown = true}},
        {"a running raid hides armory and fleet",
         {5, true, unlocked},
         {.armoryShown = false, .ammoShown = true, .portsShown = true, .fleetShown = false}},
        {"compact ammunition and ports off",
         {5, false, compactAmmo},
         {.armoryShown = true, .ammoShown = false, .portsShown = false, .fleetShown = true}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the name tells which one failed.
    for (const Case& c : cases) {
        EXPECT_EQ(MenuLeftPanel::Arrange(c.facts), c.expected) << c.name;
    }
}

TEST(MenuLeftPanel, ALockedSectionTogglesItsHintAndOpensNothing) {
    MenuRig rig;
    rig.progress.SetLevel(1); // below the ports' start level
    int ports = 0;
    kit::Disposable heard = rig.bus->Subscribe<Core::PortButtonPressedSignal>([&ports] { ++ports; });
    ASSERT_NE(rig.OpenMenu(), nullptr);
    auto* panel = dynamic_cast<MenuLeftPanel*>(rig.ui->GetScreen<IMenuLeftPanel>());
    ASSERT_NE(panel, nullptr);
    GoToSectionButton& button = *panel->_portsButton;
    ASSERT_TRUE(button.IsLocked());
    // This reference and the button's are used across the close and reopening below, so the test
    // relies on the panel object being kept between openings.
    HintView& hint = *button._lockedHint;
    EXPECT_FALSE(hint.IsShown());
    // The first tap must show the hint and the second must hide it again.
    for (bool shown : {true, false}) {
        const engine::UiTapResult tap = engine::UiAutomation::Tap("MenuLeftPanel/_portsButton");
        ASSERT_TRUE(tap) << tap.reason;
        rig.Step(3);
        EXPECT_EQ(hint.IsShown(), shown);
    }
    EXPECT_EQ(ports, 0);

    // Closing the panel hides a hint left showing; unlocked, a tap opens the ports.
    engine::UiAutomation::Tap("MenuLeftPanel/_portsButton");
    rig.Step(3);
    ASSERT_TRUE(hint.IsShown());
    rig.CloseMenu();
    EXPECT_FALSE(hint.IsShown());
    // Level 5 is past the start level of 3, but the lock is lifted by the reopening, which runs
    // Arrange again.
    rig.progress.SetLevel(5);
    rig.OpenMenu();
    EXPECT_FALSE(button.IsLocked());
    ASSERT_TRUE(engine::UiAutomation::Tap("MenuLeftPanel/_portsButton"));
    rig.Step(3);
    // The one count comes from the unlocked tap; the three locked taps added nothing.
    EXPECT_EQ(ports, 1);
}

TEST(MenuLeftPanel, TheArmoryAndAmmunitionButtonsOpenTheirSectionsAndTheTutorialsFindPortsAndArmory) {
    MenuRig rig;
    ASSERT_NE(rig.OpenMenu(), nullptr);
    auto* panel = dynamic_cast<MenuLeftPanel*>(rig.ui->GetScreen<IMenuLeftPanel>());
    ASSERT_NE(panel, nullptr);
    
    // Compares game objects, since the panel returns the RectTransform beside the button and not
    // the button itself.
    EXPECT_EQ(panel->GetTutorialElement(EMetaTutorialStep::OpenPorts)->gameObject(), panel->_portsButton->gameObject());
    EXPECT_EQ(panel->GetTutorialElement(EMetaTutorialStep::OpenArmory)->gameObject(),
              panel->_armoryButton->gameObject());
    // PortInfo is a step for which this panel has no control.
    EXPECT_EQ(panel->GetTutorialElement(EMetaTutorialStep::PortInfo), nullptr);
    int armory = 0;
    int ammo = 0;
    kit::Disposable a = rig.bus->Subscribe<Core::ArmoryButtonPressedSignal>([&armory] { ++armory; });
    kit::Disposable b = rig.bus->Subscribe<Core::AmmoButtonPressedSignal>([&ammo] { ++ammo; });
    // Both are navigation sections that take the menu's place: the ammunition
    // section is left again before the armory is tapped.
    ASSERT_TRUE(engine::UiAutomation::Tap("MenuLeftPanel/_ammoButton"));
    rig.Step(3);
    EXPECT_TRUE(rig.ui->IsOpen<Core::IAmmoInventoryScreen>());
    rig.ui->Close<Core::IAmmoInventoryScreen>();
    // Gives the menu time to come back after the close, since the next tap needs the left panel on
    // screen.
    rig.Step(30);
    ASSERT_TRUE(engine::UiAutomation::Tap("MenuLeftPanel/_armoryButton"));
    rig.Step(3);
    // Exactly one each: a tap must neither fire twice nor reach the other button's handler.
    EXPECT_EQ(armory, 1);
    EXPECT_EQ(ammo, 1);
}

} // namespace
} // namespace Game::Menus::MenuLeftPanel_test
