/*
 * Computes scalar interpolation, stepping, smoothing, wrapping and rounding without keeping any
 * state of its own. The angle functions use Repeat to find the short way round and then work on
 * plain numbers, so their results may lie outside 0 to 360. Spring smoothing carries its speed in
 * the caller's `currentVelocity`, which must be handed back on the next call. The conversions to
 * int round first and then saturate.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

// The lower bound is tested first, and not-a-number fails both comparisons and comes back
// unchanged.
float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives -7.5
    // / -10 = 0.75.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// The result is not wrapped: halfway from 350 to 10 the delta is 20 and the answer is 360.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given: from 350 to 10 with a step of 30 the answer is
    // 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The closed form of a critically damped spring (Game Programming Gems 4,
    // 1.10), with the overshoot guard the engine applies.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 the divisor is 2.715, close to e.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The spring pulls towards this nearer target when the distance was limited. From 0 to 100
    // with smoothTime 0.1 and maxSpeed 5, change is cut to -0.5 and the target becomes 0.5; the
    // real one stays in `originalTarget` for the guard below.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the step went past the target, from below or from above. The output
    // then lands on the target and the velocity becomes zero, with the deltaTime test keeping out
    // 0 / 0.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to within half a turn of `current`, so 350 heading for 10 aims at 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 is kept, so a
    // half turn is positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// Floor, unlike truncation, wraps negative values upwards: t = -0.5 with length 2 gives -0.5 + 2 =
// 1.5. The clamp holds rounding error within the bounds.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The Epsilon term keeps it above zero,
    // so that two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Round(float f) { return std::nearbyint(f); }

namespace {

// A value past int's range (or not a number) would be undefined behaviour to
// cast; it saturates instead, and not-a-number counts as nothing.
int SaturatedInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // The float here is exactly 2^31, one past the largest int, which float cannot represent; the
    // next float below it fits.
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (whole <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

} // namespace

int Mathf::RoundToInt(float f) { return SaturatedInt(std::nearbyint(f)); }

int Mathf::FloorToInt(float f) { return SaturatedInt(std::floor(f)); }

int Mathf::CeilToInt(float f) { return SaturatedInt(std::ceil(f)); }

} // namespace engine
