/*
 * Keeps keyframes sorted by time and interpolates between neighbours with cubic Hermite curves.
 * Evaluate's binary search relies on that order, which the constructor and AddKey both maintain.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    const float span = time1 - time0;
    // Two keys at the same time would divide by zero, so their slope is 0.
    const float slope = span != 0.0f ? (value1 - value0) / span : 0.0f;
    return AnimationCurve({{time0, value0, 0.0f, slope}, {time1, value1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float time0, float time1, float value) {
    return AnimationCurve({{time0, value, 0.0f, 0.0f}, {time1, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with an already used time goes after the existing ones, matching the stable sort.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also returns the first value.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Tangents are per unit of time, hence the span factor. Linear(0, 0, 2, 10) has slope 5; at
    // time 1 this gives 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
