/*
 * Fills sliders through sequences kept in two slots, one for index 0 and one shared by the rest.
 * AnimateSliderTo and SetSliderVal kill the slot's sequence before they go on, so an older fill
 * cannot overwrite a newer value. KillSequence completes the first slot's fill, while OnDestroy
 * stops both where they are.
 */
#include "game/menus/common/AnimatedSliderView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RefTween.h"
#include "engine/ui/Slider.h"
#include "kit/core/Log.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

// Null means either an index out of range or an entry whose reference is empty.
engine::Slider* AnimatedSliderView::SliderAt(int sliderIndex) const {
    if (sliderIndex < 0 || sliderIndex >= static_cast<int>(_sliders.size())) {
        return nullptr;
    }
    return _sliders[static_cast<size_t>(sliderIndex)].Get();
}

kit::Sequence AnimatedSliderView::AnimateSliderTo(int sliderIndex, float newVal) {
    if (sliderIndex < 0 || sliderIndex >= static_cast<int>(_sliders.size())) {
        kit::Log::Error("there is no slider for this index.");
        return {};
    }
    if (newVal < 0.0f || newVal > 1.0f) {
        kit::Log::Error("new value is invalid!");
        return {};
    }
    kit::Sequence& running = SequenceOf(sliderIndex);
    // For an index above 0 this may stop a different slider: starting slider 2 while slider 1
    // fills leaves slider 1 part way.
    running.Kill();
    engine::Slider* slider = SliderAt(sliderIndex);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(gameObject());
    if (slider) {
        // The time grows with the distance: from 0.2 to 0.8 at a speed of 0.5 takes 1.2 seconds.
        // The easing makes that an average speed, and _fillSpeed must be above 0.
        const float duration = std::abs(newVal - slider->value()) / _fillSpeed;
        sequence.Insert(0.0f, engine::TweenThroughRef(
                                  slider, newVal, duration, [](const engine::Slider& s) { return s.value(); },
                                  [](engine::Slider& s, float value) { s.SetValue(value); })
                                  .SetEase(kit::Ease::OutQuad));
    }
    running = sequence;
    return sequence;
}

void AnimatedSliderView::SetSliderVal(int sliderIndex, float newVal) {
    engine::Slider* slider = SliderAt(sliderIndex);
    if (!slider) {
        kit::Log::Error("there is no slider for this index.");
        return;
    }
    // Killed only after the slider is found: SequenceOf maps a bad index to the shared slot, so an
    // earlier kill would stop another slider's fill.
    SequenceOf(sliderIndex).Kill();
    slider->SetValue(newVal);
}

void AnimatedSliderView::SetSliderVisiblity(int sliderIndex, bool active) {
    if (engine::Slider* slider = SliderAt(sliderIndex)) {
        slider->gameObject()->SetActive(active);
    }
}

bool AnimatedSliderView::IsSliderActive(int sliderIndex) const {
    const engine::Slider* slider = SliderAt(sliderIndex);
    return slider && slider->gameObject()->activeSelf();
}

void AnimatedSliderView::KillSequence() {
    _state->seq.Kill(true);
}

void AnimatedSliderView::OnDestroy() {
    _state->seq.Kill();
    _state->seq1.Kill();
}

} // namespace Game::Menus
