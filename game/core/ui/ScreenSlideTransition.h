#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweener.h"

namespace Lumarth::UIFramework {

// Slides a rectangle in from one side and out to another, by its own width
// or height, in unscaled time. The target must be a rect transform.
class ScreenSlideTransition final : public UITransition {
public:
    // There is no value 0; anything outside the four does not move.
    enum class Direction : int32_t { Left = 1, Right = 2, Top = 3, Bottom = 4 };

    Direction openDirection = Direction::Left;
    kit::Ease openEase = kit::Ease::Linear;
    float openDuration = 0.25f;
    Direction closeDirection = Direction::Left;
    kit::Ease closeEase = kit::Ease::Linear;
    float closeDuration = 0.25f;

    // The offset of a direction, from the target's own rectangle.
    static engine::Vector2 Offset(const engine::RectTransform& target, Direction direction);

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    // Ends with the target back at its home position (hidden by then).
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

private:
    engine::Transient<kit::Tweener> _currentTransition;
};

} // namespace Lumarth::UIFramework
