/*
 * Checks that the near-miss view is idle after Create, plays when activated, stops by itself and
 * plays again on the next activation.
 */
#include "game/battle/hud/periscope/NearMissView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::NearMissView_test {
namespace {

TEST(NearMissView, PlaysItsAnimationEachTimeItIsSwitchedOn) {
    engine::Engine engine;
    auto* view = NearMissView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform(), "core_near_miss");
    engine::Animation& animation = *view->_greatShotAnim;
    EXPECT_FALSE(animation.isPlaying());
    view->gameObject()->SetActive(true);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(view->text->text(), "core_near_miss") << "the key, without a table";
    // 90 ticks of 0.02 s make 1.8 s, well past the 1.2 s clip.
    for (int i = 0; i < 90; ++i) {
        engine.Tick(0.02f);
    }
    EXPECT_FALSE(animation.isPlaying());
    // It must go off first: activating an active object would not run OnEnable again.
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_TRUE(animation.isPlaying());
}

} // namespace
} // namespace Game::Core::UI::NearMissView_test
