#pragma once

#include <functional>

#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweener.h"

namespace Lumarth::UIFramework {

// Pops the target in from zero scale (overshooting a little) and shrinks it
// away, in unscaled time. Every open starts from zero, whatever the scale was.
class SimpleScaleTransition final : public UITransition {
public:
    float openDuration = 0.25f;
    kit::Ease openEase = kit::Ease::OutBack;
    float closeDuration = 0.15f;
    kit::Ease closeEase = kit::Ease::InBack;

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

private:
    void Scale(engine::Transform* target, float from, float to, float duration, kit::Ease ease,
               std::function<void()> callback);

    engine::Transient<kit::Tweener> _currentTransition;
};

} // namespace Lumarth::UIFramework
