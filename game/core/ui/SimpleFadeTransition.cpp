/*
 * Sets a canvas group's alpha to its start value and tweens it to the end value, then calls the
 * caller's callback when the tween finishes. AnimateOpen and AnimateClose feed the same Fade with
 * opposite ends, and Abort finishes the running tween early through _currentTransition.
 */
#include "game/core/ui/SimpleFadeTransition.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "kit/tween/Tweens.h"

namespace Lumarth::UIFramework {

void SimpleFadeTransition::AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Fade(target, 0.0f, 1.0f, openDuration, openEase, std::move(onTransitionCompleteCallback));
}

void SimpleFadeTransition::AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Fade(target, 1.0f, 0.0f, closeDuration, closeEase, std::move(onTransitionCompleteCallback));
}

void SimpleFadeTransition::Fade(engine::Transform* target, float from, float to, float duration, kit::Ease ease,
                                std::function<void()> callback) {
    engine::CanvasGroup* group = target ? target->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        if (callback) {
            callback();
        }
        return;
    }
    // Killing with true finishes an older fade, which writes its end alpha and runs its callback,
    // so this has to come before SetAlpha. In the other order an interrupted open would put alpha
    // at 1 just before the new tween starts.
    kit::Tweens::Kill(group, true);
    group->SetAlpha(from);
    *_currentTransition = engine::UiTweens::DOFade(group, to, duration)
                              .SetEase(ease)
                              .SetUpdate(true)
                              .OnComplete([done = std::move(callback)] {
                                  if (done) {
                                      done();
                                  }
                              });
}

void SimpleFadeTransition::Abort() {
    _currentTransition->Kill(true);
}

} // namespace Lumarth::UIFramework
