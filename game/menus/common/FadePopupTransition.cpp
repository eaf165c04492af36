/*
 * Drives the image's alpha with one tween at a time and reports its end through the caller's
 * callback. Opening and closing both finish the running tween, then start a new one in Fade, with
 * durations taken from the panel, or the default if there is none.
 */
#include "game/menus/common/FadePopupTransition.h"

#include <utility>

#include "engine/ui/UiTweens.h"
#include "game/menus/common/FadePanel.h"

namespace Game::Menus {

void FadePopupTransition::AnimateOpen(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    // This has to come before the alpha is cleared: completing an old fade-in afterwards would set
    // the image opaque again.
    _currentTransition->Kill(true);
    if (engine::Image* image = _bg.Get()) {
        engine::Color color = image->color();
        color.a = 0.0f;
        image->SetColor(color);
    }
    FadePanel* panel = _fadePanel.Get();
    Fade(1.0f, panel ? panel->ShowDuration() : FadePopupProperties::DefaultDuration,
         std::move(onTransitionCompleteCallback));
}

void FadePopupTransition::AnimateClose(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    _currentTransition->Kill(true);
    FadePanel* panel = _fadePanel.Get();
    Fade(0.0f, panel ? panel->HideDuration() : FadePopupProperties::DefaultDuration,
         std::move(onTransitionCompleteCallback));
}

void FadePopupTransition::Abort() {
    _currentTransition->Kill(true);
}

void FadePopupTransition::Fade(float to, float duration, std::function<void()> callback) {
    engine::Image* image = _bg.Get();
    // With no image there is nothing to fade, so the callback runs at once and the caller is not
    // left waiting.
    if (!image) {
        if (callback) {
            callback();
        }
        return;
    }
    *_currentTransition = engine::UiTweens::DOFade(image, to, duration).SetUpdate(true).OnComplete(
        [done = std::move(callback)] {
            if (done) {
                done();
            }
        });
}

} // namespace Game::Menus
