/*
 * Checks the ports tutorial inside a MenuTutorialRig, which supplies the bus, screens and player
 * data. One test drives it from outside with signals and a pointer tap and looks at the step
 * shown; the other asks CanStartPortsTutorial directly over a table of player states. Both call
 * UseRules before Start, so neither depends on a loaded configuration.
 */
#include "game/battle/hud/tutorials/PortsMetaTutorial.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/PointerEventData.h"
#include "game/battle/hud/testing/MenuTutorialRig.h"

namespace Game::Core::UI::PortsMetaTutorial_test {
namespace {

using Testing::MenuTutorialRig;
using Step = EMetaTutorialStep;

TEST(PortsMetaTutorial, ThePortsFirstReportShowsTheHintAndItsTapFinishesIt) {
    MenuTutorialRig menus;
    auto tutorial = menus.Make<PortsMetaTutorial>();
    // Default rules leave portsTutorial off, so this also shows that the hint does not depend on
    // CanStartPortsTutorial.
    tutorial->UseRules(PortsMetaTutorial::Rules{});
    menus.Start(*tutorial);
    menus.PortScreen();
    // The menu's check goes through the queue and ends at once: the ports
    // button is no step of this tutorial.
    menus.Bus().Fire(MenuOpenedSignal{});
    // The check is queued and not run inside Fire, so a few frames must pass before the absence of
    // a step proves anything.
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);

    // Closed or open, the first report shows it.
    menus.Bus().Fire(MetaSignals::MetaUIStateSignal(false));
    menus.Step(3);
    ASSERT_EQ(menus.ShownStep(), Step::PortInfo);
    EXPECT_EQ(menus.ShownTarget(), nullptr) << "a tap-to-continue step";
    MetaTutorialScreen* screen = menus.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_hintContinue->activeSelf());

    engine::PointerEventData tap;
    screen->OnPointerUp(tap);
    // The results are read after a second of stepped time, not straight after the tap.
    menus.StepSeconds(1.0f);
    EXPECT_TRUE(menus.steps.IsStepCompleted(Step::PortInfo));
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);
    EXPECT_FALSE(tutorial->InProgress());

    // Building is not one of its steps: later reports show nothing.
    menus.Bus().Fire(MetaSignals::MetaUIStateSignal(true));
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);
    EXPECT_FALSE(menus.steps.IsStepCompleted(Step::BuildPort));
}

// Each refused case changes one value from an accepted default, so a failure points at a single
// condition. The limits are covered from both sides: level 3 passes and 2 fails, port index 0
// passes and 1 fails.
TEST(PortsMetaTutorial, CanStartOnTheFirstPortFromThePortsLevelOn) {
    struct Case {
        const char* name;
        bool expected;
        bool on = true;
        int32_t level = 3;
        bool leaguePopup = false;
        int32_t portIndex = 0;
        int64_t hammers = 0;
    };
    const Case cases[] = {
        // Without a build step of its own the hammers do not matter.
        {.name = "on the first port, no hammers", .expected = true},
        {.name = "later levels too", .expected = true, .level = 9},
        {.name = "switched off", .expected = false, .on = false},
        {.name = "below the ports' level", .expected = false, .level = 2},
        {.name = "a league popup due", .expected = false, .leaguePopup = true},
        {.name = "on the second port", .expected = false, .portIndex = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps levels, popups and ports from carrying over. Its state
        // is set before Start, because InitTutorial looks up the port data then.
        MenuTutorialRig menus;
        menus.progress.SetLevel(c.level);
        menus.leagues.popupDue = c.leaguePopup;
        menus.ports.PortIndex = c.portIndex;
        menus.portsManager.hammers = c.hammers;
        auto tutorial = menus.Make<PortsMetaTutorial>();
        tutorial->UseRules(PortsMetaTutorial::Rules{.portsTutorial = c.on, .portsStartLevel = 3});
        menus.Start(*tutorial);
        EXPECT_EQ(tutorial->CanStartPortsTutorial(), c.expected);
    }
}

} // namespace
} // namespace Game::Core::UI::PortsMetaTutorial_test
