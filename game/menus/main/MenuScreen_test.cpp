/*
 * Opens and closes the menu through a MenuRig and checks which of its three panels are open at
 * each point. Each test builds its own rig, so nothing carries over from one test to the next. A
 * progression change is made by setting the rig's value; the panels close at once, and Step then
 * supplies the frames in which the menu opens the new set.
 */
#include "game/menus/main/MenuScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/main/testing/MenuRig.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/menus/types/IMenuRightPanelRaid.h"
#include "game/menus/types/IMenuRightPanelRegular.h"
#include "kit/core/Log.h"

namespace Game::Menus::MenuScreen_test {
namespace {

using Core::MissionProgressType;
using Testing::MenuRig;

struct Panels {
    bool left;
    bool regular;
    bool raid;
    bool operator==(const Panels&) const = default;
};

// Reads the three panels together, so a comparison also fails when a panel is open that should not
// be.
Panels Open(MenuRig& rig) {
    return {rig.ui->IsOpen<IMenuLeftPanel>(), rig.ui->IsOpen<IMenuRightPanelRegular>(),
            rig.ui->IsOpen<IMenuRightPanelRaid>()};
}

TEST(MenuScreen, OpensWithItsPanelsForTheProgressionSaysSoAndClosesThemWithItself) {
    for (MissionProgressType progression : {MissionProgressType::Regular, MissionProgressType::RaidEvent}) {
        MenuRig rig;
        rig.progression.value.SetValue(progression);
        int opened = 0;
        // Subscribed before OpenMenu, because a signal fired during the opening would otherwise go
        // uncounted.
        kit::Disposable heard = rig.bus->Subscribe<Core::MenuOpenedSignal>([&opened] { ++opened; });
        ASSERT_NE(rig.OpenMenu(), nullptr);
        // Regular expects {true, true, false} and RaidEvent {true, false, true}: the left panel is
        // common to both.
        const bool raid = progression == MissionProgressType::RaidEvent;
        EXPECT_EQ(Open(rig), (Panels{true, !raid, raid}));
        EXPECT_EQ(opened, 1);
        rig.CloseMenu();
        EXPECT_EQ(Open(rig), (Panels{false, false, false}));
    }
}

TEST(MenuScreen, TheHardLevelEffectShowsExactlyForANextMissionWithAHardChunk) {
    MenuRig rig;
    rig.missions.next = MenuRig::Mission(LevelType::Regular, true);
    MenuScreen* menu = rig.OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->_hardLevelScreenEffect->activeSelf());
    rig.CloseMenu();
    rig.missions.next = nullptr;
    // The pointer from the first opening is read again below, so the test relies on the second
    // opening showing the same screen object.
    rig.OpenMenu();
    EXPECT_FALSE(menu->_hardLevelScreenEffect->activeSelf()) << "no next mission leaves it hidden";
}

TEST(MenuScreen, AProgressionChangeReopensThePanelsAFrameAfterTheLeftOneClosed) {
    MenuRig rig;
    ASSERT_NE(rig.OpenMenu(), nullptr);
    rig.progression.value.SetValue(MissionProgressType::RaidEvent);
    EXPECT_EQ(Open(rig), (Panels{false, false, false})) << "closed at once";
    rig.Step(30);
    EXPECT_EQ(Open(rig), (Panels{true, false, true})) << "the raid's right panel";

    // The 4X map changes nothing on the menu.
    rig.progression.value.SetValue(MissionProgressType::FourXMap);
    // Gives a wrongly started reopening the time to show itself before the panels are compared.
    rig.Step(30);
    EXPECT_EQ(Open(rig), (Panels{true, false, true}));
}

TEST(MenuScreen, AProgressionChangeWithTheLeftPanelClosedStillReopensThePanels) {
    MenuRig rig;
    kit::LogCapture log;
    ASSERT_NE(rig.OpenMenu(), nullptr);
    rig.ui->Close<IMenuLeftPanel>();
    // Lets the closing finish, so the change below meets a left panel that is already gone.
    rig.Step(30);
    // A panel that is not open never says it has closed: waiting on it
    // would leave the menu bare for good.
    rig.progression.value.SetValue(MissionProgressType::RaidEvent);
    rig.Step(30);
    EXPECT_EQ(Open(rig), (Panels{true, false, true}));
    rig.progression.value.SetValue(MissionProgressType::Regular);
    rig.Step(30);
    EXPECT_EQ(Open(rig), (Panels{true, true, false}));
    // The capture began before the menu opened, so an error logged during either change fails the
    // test too.
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

TEST(MenuScreen, AMenuClosedDuringAProgressionChangeOpensNoPanelAfterwards) {
    MenuRig rig;
    ASSERT_NE(rig.OpenMenu(), nullptr);
    rig.progression.value.SetValue(MissionProgressType::RaidEvent);
    // No Step comes between the change and this closing, so the menu goes while the reopening is
    // still pending.
    rig.ui->Close<Core::IMenuScreen>();
    rig.Step(30);
    EXPECT_EQ(Open(rig), (Panels{false, false, false}));
}

} // namespace
} // namespace Game::Menus::MenuScreen_test
