#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Slider;
}

namespace Game::Menus {

// Sliders that fill towards a new value at a steady speed (slider units a
// second), as the armory's stat bars do. The first slider animates on its
// own; all the others share one animation, so a new one stops the last.
class AnimatedSliderView : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Slider>> _sliders;
    float _fillSpeed = 1.0f;

    // The started animation; none, after a logged error, for a slider that
    // does not exist or a value outside [0, 1].
    kit::Sequence AnimateSliderTo(int sliderIndex, float newVal);
    // At once, stopping the slider's animation where it is.
    void SetSliderVal(int sliderIndex, float newVal);
    void SetSliderVisiblity(int sliderIndex, bool active);
    bool IsSliderActive(int sliderIndex) const;
    // The first slider's animation jumps to its end.
    void KillSequence();

protected:
    void OnDestroy() override;

private:
    engine::Slider* SliderAt(int sliderIndex) const;
    kit::Sequence& SequenceOf(int sliderIndex) { return sliderIndex == 0 ? _state->seq : _state->seq1; }

    struct State {
        kit::Sequence seq;
        kit::Sequence seq1;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
