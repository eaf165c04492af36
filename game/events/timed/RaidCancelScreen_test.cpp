/*
 * Opens the raid give-up popup in a HUD rig, presses its buttons through onClick and checks two
 * things after each press: how often the abort callback ran and whether the popup is closed. One
 * rig serves all three openings, so the abort count adds up over the test.
 */
#include "game/events/timed/RaidCancelScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/hud/testing/HudScreensRig.h"
#include "kit/core/Log.h"

namespace Game::Events::RaidCancelScreen_test {
namespace {

using Core::UI::Testing::HudScreensRig;

struct CancelRig {
    HudScreensRig rig{[](engine::Engine&) { return std::vector<Lumarth::UIFramework::ScreenInfo>{}; }};
    int aborts = 0;

    CancelRig() {
        rig.popupScreens = [](engine::Engine& engine) { return std::vector{RaidCancelScreen::RegisterTemplate(engine)}; };
        rig.Start();
    }
    RaidCancelScreen* Open(bool withAbort = true) {
        auto props = std::make_shared<RaidCancelScreenProperties>();
        if (withAbort) {
            // Captures this, so the rig has to outlive the popup's properties. The check inside
            // fails if OnCancel ever closes the popup before it runs the callback.
            props->OnAbort = [this] {
                ++aborts;
                EXPECT_TRUE(rig.ui->IsOpen<IRaidCancelScreen>()) << "the give-up runs before the popup closes";
            };
        }
        auto* screen = dynamic_cast<RaidCancelScreen*>(rig.ui->Open<IRaidCancelScreen>(props));
        rig.Step(3);
        return screen;
    }
};

TEST(RaidCancelScreen, CancelGivesTheRaidUpOnceThenClosesAndBackOnlyCloses) {
    CancelRig rig;
    // Has to be in place before the first opening, because OnOpening writes its notice then.
    kit::LogCapture log;
    RaidCancelScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.Contains("RaidCancelScreen is a stand-in"));
    screen->_backButton->onClick.Invoke();
    rig.rig.Step(30);
    EXPECT_EQ(rig.aborts, 0);
    EXPECT_FALSE(rig.rig.ui->IsOpen<IRaidCancelScreen>());

    screen = rig.Open();
    screen->_cancelButton->onClick.Invoke();
    rig.rig.Step(30);
    // The count goes from 0 after back to 1 after this cancel, and it has to stay 1 after the last
    // opening, which has no callback.
    EXPECT_EQ(rig.aborts, 1);
    EXPECT_FALSE(rig.rig.ui->IsOpen<IRaidCancelScreen>());

    // Opened without a give-up, cancel only closes.
    screen = rig.Open(false);
    screen->_cancelButton->onClick.Invoke();
    rig.rig.Step(30);
    EXPECT_EQ(rig.aborts, 1);
    EXPECT_FALSE(rig.rig.ui->IsOpen<IRaidCancelScreen>());
}

} // namespace
} // namespace Game::Events::RaidCancelScreen_test
