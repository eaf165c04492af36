#pragma once

#include <limits>

namespace engine {

// Scalar helpers with the engine's conventions: angles in degrees, and the
// engine's exact formulas where game code depends on the numbers (smooth damp,
// repeat, ping-pong, the tolerance of Approximately).
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float, as the engine defines its epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static float LerpAngle(float a, float b, float t);
    static float SmoothStep(float from, float to, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring towards target; `currentVelocity` carries over
    // between calls. The first form uses the running frame's delta time.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // The shortest signed difference from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f);
    // Half-way values go to the even neighbour.
    static float Round(float f);
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
};

} // namespace engine
