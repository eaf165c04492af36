/*
 * Drives a transform's uniform scale between 0 and 1 with a tween and reports the end through a
 * callback. Opening and closing share Scale, which holds the running tween in _currentTransition;
 * Abort completes that tween, so its callback still runs.
 */
#include "game/core/ui/SimpleScaleTransition.h"

#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "kit/tween/Tweens.h"

namespace Lumarth::UIFramework {

void SimpleScaleTransition::AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Scale(target, 0.0f, 1.0f, openDuration, openEase, std::move(onTransitionCompleteCallback));
}

void SimpleScaleTransition::AnimateClose(engine::Transform* target,
                                         std::function<void()> onTransitionCompleteCallback) {
    Scale(target, 1.0f, 0.0f, closeDuration, closeEase, std::move(onTransitionCompleteCallback));
}

void SimpleScaleTransition::Scale(engine::Transform* target, float from, float to, float duration, kit::Ease ease,
                                  std::function<void()> callback) {
    // Finishing the earlier tween comes first, even for a null target: its callback runs ahead of
    // the new one, and its final scale cannot overwrite the start value set below.
    _currentTransition->Kill(true);
    if (!target) {
        if (callback) {
            callback();
        }
        return;
    }
    target->SetLocalScale(engine::Vector3(from));
    // The tween may outlive the transform, so its getter and setter go through this reference;
    // once the target is gone, reads give 1 and writes do nothing.
    engine::Ref<engine::Transform> scaled(target);
    *_currentTransition =
        kit::Tweens::To<engine::Vector3>([scaled] { return scaled ? scaled->localScale() : engine::Vector3(1.0f); },
                                         [scaled](engine::Vector3 scale) {
                                             if (engine::Transform* live = scaled.Get()) {
                                                 live->SetLocalScale(scale);
                                             }
                                         },
                                         engine::Vector3(to), duration)
            .SetEase(ease)
            .SetUpdate(true)
            .SetTarget(target)
            .OnComplete([done = std::move(callback)] {
                if (done) {
                    done();
                }
            });
}

void SimpleScaleTransition::Abort() {
    _currentTransition->Kill(true);
}

} // namespace Lumarth::UIFramework
