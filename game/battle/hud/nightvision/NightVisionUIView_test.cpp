/*
 * Drives the overlay through a whole mission rig with a faked clock, first by boosters and then by
 * a level load. The clock source must be in place before the view is made, because the view writes
 * its date only once, on waking.
 */
#include "game/battle/hud/nightvision/NightVisionUIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/testing/HudRig.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Core::NightVisionUIView_test {
namespace {

// The overlay in a mission, the clock at 2031-07-08 14:05:09 and running
// on with the loop's real time.
class NightVision : public ::testing::Test {
protected:
    void SetUp() override {
        // The source captures the fixture, and each test has its own fixture, so the teardown has
        // to remove it before the rig it reads is gone.
        kit::DateTime::SetNowSource([this] {
            return kit::DateTime(2031, 7, 8, 14, 5, 9).AddSeconds(hud.rig.engine.GetTime().realtimeSinceStartup);
        });
        hud.Start();
        view = NightVisionUIView::Create(hud.canvas->transform());
        hud.Step();
    }
    void TearDown() override { kit::DateTime::SetNowSource(nullptr); }
    bool Shown(const engine::Ref<engine::Text>& label) { return label->gameObject()->activeSelf(); }

    UI::Testing::HudRig hud;
    NightVisionUIView* view = nullptr;
};

TEST_F(NightVision, TheThermalBoosterShowsTheOverlayWithItsBlinkingTwelveHourClock) {
    EXPECT_FALSE(Shown(view->_date)) << "hidden until the booster";
    EXPECT_FALSE(view->_nVisionCrosshair[0]->gameObject()->activeSelf());
    // The text is there although the label is hidden: hiding switches the object off and leaves
    // its content alone.
    EXPECT_EQ(view->_date->text(), "2031-7-8");
    EXPECT_EQ(view->_time->text(), "02 05 09");

    hud.ApplyBooster(BoosterType::Armor);
    EXPECT_FALSE(Shown(view->_date)) << "another booster";
    hud.ApplyBooster(BoosterType::ThermalVision);
    EXPECT_TRUE(Shown(view->_date));
    EXPECT_TRUE(Shown(view->_miscText_1));
    EXPECT_TRUE(view->_nVisionCrosshair[1]->gameObject()->activeSelf());
    EXPECT_EQ(view->_time->color(), view->_colorTemplates[0]);
    EXPECT_EQ(view->_nVisionCrosshair[0]->color(), view->_colorTemplates[0]);

    // Half a second hidden, half a second shown, a new code at each turn.
    const std::set<std::string> codes(view->_randomCode.begin(), view->_randomCode.end());
    // Each pass is one blink: after halves 1 and 3 the clock is hidden, after 2 and 4 it is shown.
    for (int half = 1; half <= 4; ++half) {
        hud.StepSeconds(0.5f);
        EXPECT_EQ(Shown(view->_time), half % 2 == 0) << half;
        EXPECT_TRUE(codes.contains(view->_miscText_1->text())) << view->_miscText_1->text();
    }
    // Four half seconds are two seconds, so 14:05:09 has become 14:05:11.
    EXPECT_EQ(view->_time->text(), "02 05 11");
}

TEST_F(NightVision, ALevelLoadHidesItInItsSecondTintAndStopsTheBlinking) {
    hud.ApplyBooster(BoosterType::ThermalVision);
    hud.Bus().Fire(LevelLoadRequestSignal(hud.mission->GetCurrentChunk(), false));
    EXPECT_FALSE(Shown(view->_date));
    EXPECT_FALSE(Shown(view->_time));
    EXPECT_FALSE(view->IsAnimating());
    // The tint is changed even though the labels are hidden in the same call.
    EXPECT_EQ(view->_date->color(), view->_colorTemplates[1]);
    // Longer than two blinks, at 0.5 and 1.0 seconds, so a sequence still running would have shown
    // itself.
    hud.StepSeconds(1.2f);
    EXPECT_FALSE(Shown(view->_time)) << "no blink brings it back";
}

} // namespace
} // namespace Game::Core::NightVisionUIView_test
