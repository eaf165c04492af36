#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve: its time and value and the slopes the curve
// leaves it with (in) and comes into it with (out), in value per second.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve of authored keys, evaluated between two keys as the cubic Hermite
// curve of their values and slopes, and held at the first and last key's
// value outside them. No key gives 0; one key gives its value everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    static AnimationCurve Constant(float time0, float time1, float value);

    float Evaluate(float time) const;
    // Kept in time order.
    const std::vector<Keyframe>& keys() const { return _keys; }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
