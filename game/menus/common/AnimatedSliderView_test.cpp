/*
 * Drives AnimatedSliderView on a rig of three bars and reads the sliders' values back as time is
 * ticked by hand in fixed steps. The tests pin down how long a fill takes, which bars can animate
 * at the same time, and which requests are refused. Each test builds its own rig, so no animation
 * or slider value carries over. Refused requests are recognised by an inactive sequence together
 * with a logged error.
 */
#include "game/menus/common/AnimatedSliderView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::AnimatedSliderView_test {
namespace {

using engine::testing::UiRig;

// Small enough to look at a fill half-way: a one-second fill takes about twenty of these steps.
constexpr float Step = 0.05f;

// Three stat bars at 0.2, filling at 0.5 a second.
struct SliderRig {
    UiRig ui;
    AnimatedSliderView* view = nullptr;

    SliderRig() {
        engine::RectTransform* root = engine::UiFactory::CreateRect("Stats", ui.root());
        view = root->gameObject()->AddComponent<AnimatedSliderView>();
        view->_fillSpeed = 0.5f;
        for (int i = 0; i < 3; ++i) {
            engine::Slider* slider = engine::UiFactory::CreateSlider("Bar" + std::to_string(i), root);
            slider->SetValue(0.2f);
            view->_sliders.emplace_back(slider);
        }
        // One frame runs before the first test step, so the view has its speed and its sliders set
        // by then.
        ui.Frame();
    }
    float Value(int i) const { return view->_sliders[static_cast<size_t>(i)]->value(); }
    void Seconds(float seconds) {
        // The half step absorbs float rounding in the running sum, so 0.5 s gives ten ticks and
        // not an eleventh when t ends up just below 0.5.
        for (float t = 0.0f; t + Step / 2.0f < seconds; t += Step) {
            ui.engine.Tick(Step);
        }
    }
};

TEST(AnimatedSliderView, SlidersFillAtTheirSpeed) {
    SliderRig rig;
    kit::Sequence fill = rig.view->AnimateSliderTo(0, 0.7f);
    ASSERT_TRUE(fill.IsActive());
    EXPECT_NEAR(fill.Duration(), 1.0, 1e-6) << "0.5 of the bar at 0.5 a second";
    rig.Seconds(0.5f);
    EXPECT_GT(rig.Value(0), 0.45f) << "out-quad: more than half-way at half the time";
    EXPECT_LT(rig.Value(0), 0.7f);
    // Brings the total to 1.05 s, one step past the one-second fill, so the end value is reached
    // exactly.
    rig.Seconds(0.55f);
    EXPECT_FLOAT_EQ(rig.Value(0), 0.7f);

    // Back down: 0.1 takes 0.2 s.
    EXPECT_NEAR(rig.view->AnimateSliderTo(0, 0.6f).Duration(), 0.2, 1e-5);
}

TEST(AnimatedSliderView, TheFirstSliderAnimatesAloneTheOthersShareOneAnimation) {
    SliderRig rig;
    rig.view->AnimateSliderTo(0, 1.0f);
    rig.view->AnimateSliderTo(1, 1.0f);
    // From 0.2 to 1.0 at 0.5 a second takes 1.6 s, so both bars are still on their way here.
    rig.Seconds(0.5f);
    const float stopped = rig.Value(1);
    rig.view->AnimateSliderTo(2, 1.0f);
    // Longer than the full 1.6 s of slider 2, and more than the rest of slider 0.
    rig.Seconds(2.0f);
    EXPECT_FLOAT_EQ(rig.Value(1), stopped) << "slider 2 stopped slider 1 where it was";
    EXPECT_FLOAT_EQ(rig.Value(2), 1.0f);
    EXPECT_FLOAT_EQ(rig.Value(0), 1.0f) << "slider 0 went on by itself";

    rig.view->AnimateSliderTo(0, 0.2f);
    // Going from 1.0 down to 0.2 also takes 1.6 s, so the kill lands in the middle of the
    // animation.
    rig.Seconds(0.5f);
    rig.view->KillSequence();
    EXPECT_FLOAT_EQ(rig.Value(0), 0.2f) << "killed, the first slider jumps to its end";

    rig.view->AnimateSliderTo(1, 0.3f);
    rig.view->SetSliderVal(1, 0.9f);
    rig.Seconds(1.0f);
    EXPECT_FLOAT_EQ(rig.Value(1), 0.9f) << "a value set at once stops the animation";
}

TEST(AnimatedSliderView, WrongSlidersAndValuesAreRefused) {
    SliderRig rig;
    kit::LogCapture log;
    EXPECT_FALSE(rig.view->AnimateSliderTo(0, 1.2f).IsActive());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "new value is invalid!"));
    EXPECT_FALSE(rig.view->AnimateSliderTo(5, 0.5f).IsActive());
    EXPECT_FALSE(rig.view->AnimateSliderTo(-1, 0.5f).IsActive());
    // Both ends of the range are checked: 5 is past the last of the three sliders and -1 is before
    // the first.
    EXPECT_EQ(log.CountContaining("there is no slider for this index."), 2u);
    EXPECT_FLOAT_EQ(rig.Value(0), 0.2f);

    rig.view->SetSliderVisiblity(2, false);
    EXPECT_FALSE(rig.view->IsSliderActive(2));
    EXPECT_TRUE(rig.view->IsSliderActive(1));
    EXPECT_FALSE(rig.view->IsSliderActive(3)) << "no such slider";
}

} // namespace
} // namespace Game::Menus::AnimatedSliderView_test
