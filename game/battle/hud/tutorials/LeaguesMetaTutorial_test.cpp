/*
 * Runs the leagues tutorial on a menu rig, firing the unlock and screen-opened signals by hand and
 * stepping a few frames before each look at the shown step. One rig plays the first run, a second
 * one a start with the step already saved.
 */
#include "game/battle/hud/tutorials/LeaguesMetaTutorial.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/hud/testing/MenuTutorialRig.h"

namespace Game::Core::UI::LeaguesMetaTutorial_test {
namespace {

using Testing::MenuTutorialRig;
using Step = EMetaTutorialStep;

TEST(LeaguesMetaTutorial, TheUnlockedLeaguesArePointedAtUntilTheirScreenOpens) {
    MenuTutorialRig menus;
    auto tutorial = menus.Make<LeaguesMetaTutorial>();
    menus.Start(*tutorial);
    Testing::FakeTopPane& top = menus.TopPane();
    menus.Bus().Fire(Leagues::LeaguesSignals::LeaguesUnlockedSignal{});
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::SelectLeaguesButton);
    EXPECT_EQ(menus.ShownTarget(), top.leagues.Get());

    menus.Bus().Fire(Leagues::LeaguesSignals::LeaguesScreenOpenedSignal{});
    menus.Step(3);
    EXPECT_TRUE(menus.steps.IsStepCompleted(Step::SelectLeaguesButton));
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);
    // Both subscriptions were cleared when the screen opened, so this second unlock has no handler
    // to call.
    menus.Bus().Fire(Leagues::LeaguesSignals::LeaguesUnlockedSignal{});
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::Undefined) << "done for good";

    // A player who has seen it hears nothing after the next start.
    MenuTutorialRig later;
    // The step is marked finished before Start, so InitTutorial returns before it subscribes.
    later.steps.SetStepCompleted(Step::SelectLeaguesButton, true);
    auto again = later.Make<LeaguesMetaTutorial>();
    later.Start(*again);
    later.TopPane();
    later.Bus().Fire(Leagues::LeaguesSignals::LeaguesUnlockedSignal{});
    later.Step(3);
    EXPECT_EQ(later.ShownStep(), Step::Undefined);
}

} // namespace
} // namespace Game::Core::UI::LeaguesMetaTutorial_test
