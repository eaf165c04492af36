#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace Game::Menus {

// A bar with a trailing second bar: the main bar shrinks or grows to the new
// share first, the second follows a moment later, so a loss shows for a
// while. Each bar's fill is its horizontal scale.
class DoubleSliderProgressBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> _mainSlider;
    engine::Ref<engine::Transform> _secondarySlider;
    float _mainDeductionDuration = 0.35f;
    float _secondaryDeductionDuration = 0.35f;
    float _secondaryDeductionDelay = 0.25f;

    // Both bars to `normalizedVal`, held to [0, 1].
    void SetSliderTo(float normalizedVal);

protected:
    void OnDestroy() override { _state->seq.Kill(); }

private:
    struct State {
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
