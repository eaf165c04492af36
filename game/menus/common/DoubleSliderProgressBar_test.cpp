/*
 * Checks the timing of the two bars on a small UI rig stepped in 0.05 s frames. BarRig builds a
 * root with two child rects, hands them to the component and advances time through Seconds.
 */
#include "game/menus/common/DoubleSliderProgressBar.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::DoubleSliderProgressBar_test {
namespace {

using engine::testing::UiRig;

constexpr float Step = 0.05f;

struct BarRig {
    UiRig ui;
    DoubleSliderProgressBar* bar = nullptr;
    engine::Transform* main = nullptr;
    engine::Transform* trail = nullptr;

    BarRig() {
        engine::RectTransform* root = engine::UiFactory::CreateRect("FleetHealth", ui.root());
        trail = engine::UiFactory::CreateRect("Trail", root);
        main = engine::UiFactory::CreateRect("Main", root);
        bar = root->gameObject()->AddComponent<DoubleSliderProgressBar>();
        bar->_mainSlider = main;
        bar->_secondarySlider = trail;
        ui.Frame();
    }
    void Seconds(float seconds) {
        // The half step absorbs float drift in t: 0.2 s gives exactly 4 ticks, even if the sum
        // ends slightly below 0.2.
        for (float t = 0.0f; t + Step / 2.0f < seconds; t += Step) {
            ui.engine.Tick(Step);
        }
    }
};

TEST(DoubleSliderProgressBar, TheSecondBarTrailsTheFirst) {
    BarRig rig;
    rig.bar->SetSliderTo(0.4f);
    rig.Seconds(0.2f);
    EXPECT_LT(rig.main->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rig.trail->localScale().x, 1.0f) << "still showing the loss";
    rig.Seconds(0.2f);
    EXPECT_FLOAT_EQ(rig.main->localScale().x, 0.4f);
    EXPECT_LT(rig.trail->localScale().x, 1.0f) << "following from 0.25 s";
    // This brings the total to 0.65 s, past the trailing bar's end at 0.25 + 0.35 = 0.6 s.
    rig.Seconds(0.25f);
    EXPECT_FLOAT_EQ(rig.trail->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(rig.main->localScale().y, 1.0f) << "only the fill's axis";

    // A share above 1 fills both bars completely; a new value starts from
    // where the bars are.
    rig.bar->SetSliderTo(1.4f);
    rig.Seconds(0.1f);
    // Sent again 0.1 s into the first run, this replaces a sequence in progress. The 0.7 s that
    // follow cover the full 0.6 s of the new one.
    rig.bar->SetSliderTo(1.4f);
    rig.Seconds(0.7f);
    EXPECT_FLOAT_EQ(rig.main->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rig.trail->localScale().x, 1.0f);
}

} // namespace
} // namespace Game::Menus::DoubleSliderProgressBar_test
