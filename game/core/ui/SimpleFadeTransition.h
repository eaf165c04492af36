#pragma once

#include <functional>

#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweener.h"

namespace Lumarth::UIFramework {

// Fades the target's canvas group in and out in unscaled time. A target
// without a canvas group finishes at once.
class SimpleFadeTransition final : public UITransition {
public:
    float openDuration = 0.15f;
    kit::Ease openEase = kit::Ease::OutSine;
    float closeDuration = 0.15f;
    kit::Ease closeEase = kit::Ease::InSine;

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

private:
    void Fade(engine::Transform* target, float from, float to, float duration, kit::Ease ease,
              std::function<void()> callback);

    engine::Transient<kit::Tweener> _currentTransition;
};

} // namespace Lumarth::UIFramework
