/*
 * Moves two bars to one clamped value by tweening their horizontal scale in a single sequence, so
 * that stopping the sequence stops both.
 */
#include "game/menus/common/DoubleSliderProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RefTween.h"
#include "engine/scene/Transform.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {

kit::Tweener BarScaleX(engine::Transform* bar, float end, float duration) {
    return engine::TweenThroughRef(
        bar, end, duration, [](const engine::Transform& t) { return t.localScale().x; },
        [](engine::Transform& t, float x) {
            // Only x is replaced in the scale read at this step, so y and z keep their values.
            engine::Vector3 scale = t.localScale();
            scale.x = x;
            t.SetLocalScale(scale);
        });
}

} // namespace

void DoubleSliderProgressBar::SetSliderTo(float normalizedVal) {
    const float v = std::clamp(normalizedVal, 0.0f, 1.0f);
    // Killed without completing, the old sequence leaves the bars where they stand. With the
    // default timings the new one ends after 0.25 + 0.35 = 0.6 s.
    _state->seq.Kill();
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(gameObject());
    sequence.Insert(0.0f, BarScaleX(_mainSlider.Get(), v, _mainDeductionDuration));
    sequence.Insert(_secondaryDeductionDelay, BarScaleX(_secondarySlider.Get(), v, _secondaryDeductionDuration));
    _state->seq = sequence;
}

} // namespace Game::Menus
