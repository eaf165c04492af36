/*
 * Runs UI tweens on a real engine with fixed steps of 1/60 s and checks values part-way, at the
 * end, after a kill and after the target is destroyed.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/tween/Tweens.h"

namespace engine::UiTweens_test {
namespace {

using testing::UiRig;

TEST(UiTweens, SlideAndFadeRunInUnscaledTimeWhilePaused) {
    UiRig ui;
    RectTransform* screen = UiFactory::CreateStretched("Screen", ui.root());
    auto* group = screen->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    screen->SetAnchoredPosition({-1080, 0});
    // With scaled time stopped, only SetUpdate(true) lets the two tweens below advance.
    Time::SetTimeScale(0);
    bool slid = false;
    UiTweens::DOAnchorPos(screen, {0, 0}, 0.25f).SetEase(kit::Ease::Linear).SetUpdate(true).OnComplete([&slid] {
        slid = true;
    });
    UiTweens::DOFade(group, 1, 0.25f).SetEase(kit::Ease::Linear).SetUpdate(true);
    ui.engine.Run(8, 1.0f / 60.0f); // 8/60 s of the 0.25 s
    // 8/60 s of 0.25 s is 8/15 of the way, so x is near -1080 + 576 = -504.
    EXPECT_NEAR(screen->anchoredPosition().x, -1080 + 1080 * (8.0f / 15.0f), 0.5f);
    EXPECT_NEAR(group->alpha(), 8.0f / 15.0f, 1e-3f);
    // 18 frames make 0.3 s, past the 0.25 s end.
    ui.engine.Run(10, 1.0f / 60.0f);
    EXPECT_TRUE(slid);
    EXPECT_EQ(screen->anchoredPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The scale is static and would leak into later tests.
    Time::SetTimeScale(1);
}

TEST(UiTweens, KilledByTheirComponentAndHarmlessAfterItIsGone) {
    UiRig ui;
    Image* bar = UiFactory::CreateImage("Bar", ui.root());
    bar->SetType(Image::Type::Filled);
    UiTweens::DOFillAmount(bar, 0, 1.0f);
    ui.Frame(3);
    EXPECT_TRUE(kit::Tweens::IsTweening(bar));
    // Passing true jumps to the end value 0, though only 3 of about 60 frames have run.
    EXPECT_EQ(kit::Tweens::Kill(bar, true), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);

    Image* flash = UiFactory::CreateImage("Flash", ui.root());
    UiTweens::DOFade(static_cast<Graphic*>(flash), 0, 0.5f);
    ui.Frame(2);
    Object::Destroy(flash->gameObject());
    // One second, well beyond the 0.5 s fade, so a surviving tween would have touched the
    // destroyed image.
    ui.Frame(60);
    EXPECT_FALSE(kit::Tweens::IsTweening(flash));
    EXPECT_FALSE(UiTweens::DOFade(static_cast<CanvasGroup*>(nullptr), 1, 1).IsActive());
}

} // namespace
} // namespace engine::UiTweens_test
