/*
 * Builds one looping tween sequence from two fades per image, placed by the image's index.
 */
#include "game/menus/armory/BlinkOneByOne.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void BlinkOneByOne::OnEnable() {
    if (_startOnEnable) {
        StartEffect();
    }
}

void BlinkOneByOne::StartEffect() {
    if (_images.empty()) {
        return;
    }
    State& state = *_state;
    // Without this the old loop would go on fading the same images beside the new one.
    state.seq.Kill(true);
    state.seq = kit::Tweens::Sequence();
    state.seq.SetLoops(-1, kit::LoopType::Restart);
    for (size_t i = 0; i < _images.size(); ++i) {
        engine::Image* image = _images[i].Get();
        if (!image) {
            continue;
        }
        // An empty slot still takes its turn. With the defaults image 2 starts at 0.4 s, peaks at
        // 0.9 s and is down at 1.4 s.
        const float start = static_cast<float>(i) * interval;
        state.seq.Insert(start, engine::UiTweens::DOFade(image, _minMaxFade.y, duration).SetEase(_easeType));
        state.seq.Insert(start + duration, engine::UiTweens::DOFade(image, _minMaxFade.x, duration).SetEase(_easeType));
    }
}

void BlinkOneByOne::StopEffect() {
    _state->seq.Kill(false);
}

bool BlinkOneByOne::IsRunning() const {
    return _state->seq.IsActive();
}

} // namespace Game::Menus
