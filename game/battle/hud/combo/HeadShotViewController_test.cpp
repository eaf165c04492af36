/*
 * Plays the banner on a real engine in fixed ticks and checks scale, alpha, visibility and haptics
 * at chosen moments of its timeline. The Banner struct owns the engine and the view, and turns
 * seconds into ticks. One test follows a single showing, the other interrupts a showing with a
 * second.
 */
#include "game/battle/hud/combo/HeadShotViewController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI::HeadShotViewController_test {
namespace {

// The engine is declared before the view, so it exists when the view's initializer builds the
// canvas and banner.
struct Banner {
    static constexpr float Dt = 0.02f;
    engine::Engine engine;
    HeadShotViewController* view =
        HeadShotViewController::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest tick: 1.8 s gives 90 ticks even if the float quotient
        // falls just under 90.
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) {
            engine.Tick(Dt);
        }
    }
    bool Shown() const { return view->_precisionHitImage->gameObject()->activeSelf(); }
    size_t Buzzes() { return engine.Service<engine::FeedbackJournal>().Count(engine::FeedbackJournal::Kind::Play); }
};

TEST(HeadShotViewController, TheBannerPopsInHoldsAndPopsOutWithABuzz) {
    Banner banner;
    EXPECT_FALSE(banner.Shown()) << "hidden from the start";
    EXPECT_EQ(banner.view->_precisionHitText->text(), HeadShotViewController::TextKey);
    banner.view->PlayPrecisionBannerAnim();
    EXPECT_EQ(banner.Buzzes(), 1u);
    banner.Seconds(0.04f);
    EXPECT_TRUE(banner.Shown());
    // Now at 0.8 s, past the 0.7 s at which the text has finished scaling.
    banner.Seconds(0.76f);
    engine::Image& image = *banner.view->_precisionHitImage;
    EXPECT_FLOAT_EQ(image.transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(image.color().a, 0.4f);
    EXPECT_FLOAT_EQ(banner.view->_precisionHitText->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(banner.view->_precisionHitText->color().a, 1.0f);
    EXPECT_TRUE(banner.view->_extraParticle->activeSelf()) << "once the text has landed";
    banner.Seconds(1.8f);
    EXPECT_TRUE(banner.Shown()) << "held until 2.7 s";
    // From 2.6 s to 3.0 s, past the end at 2.9 s.
    banner.Seconds(0.4f);
    EXPECT_FALSE(banner.Shown());
}

TEST(HeadShotViewController, ASecondHitCompletesTheBannerAndStartsItAgain) {
    Banner banner;
    banner.view->PlayPrecisionBannerAnim();
    // In the hold, with the extra particles on since 0.7 s, so the check below sees them switched
    // off by the restart.
    banner.Seconds(2.0f);
    banner.view->PlayPrecisionBannerAnim();
    EXPECT_EQ(banner.Buzzes(), 2u);
    EXPECT_FALSE(banner.view->_extraParticle->activeSelf()) << "the new banner starts from its beginning";
    EXPECT_FLOAT_EQ(banner.view->_precisionHitText->transform()->localScale().x, 5.0f);
    // 4.6 s after the first hit but 2.6 s into the second banner, just before it starts to pop
    // out.
    banner.Seconds(2.6f);
    EXPECT_TRUE(banner.Shown()) << "the first would have ended by now";
    banner.Seconds(0.4f);
    EXPECT_FALSE(banner.Shown());
}

} // namespace
} // namespace Game::Core::UI::HeadShotViewController_test
