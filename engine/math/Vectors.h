#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

namespace engine {

// Vector helpers with the engine's conventions (left-handed, Y up, +Z forward,
// angles in degrees). Plain arithmetic, dot and cross are GLM's.
class Vectors {
public:
    static constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
    static constexpr Vector3 one{1.0f, 1.0f, 1.0f};
    static constexpr Vector3 up{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 down{0.0f, -1.0f, 0.0f};
    static constexpr Vector3 right{1.0f, 0.0f, 0.0f};
    static constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
    static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
    static constexpr Vector3 back{0.0f, 0.0f, -1.0f};

    static float Magnitude(Vector3 v);
    static float SqrMagnitude(Vector3 v);
    static float Distance(Vector3 a, Vector3 b);
    static float Distance(Vector2 a, Vector2 b);
    // The unit vector, or zero for vectors too short to have a direction.
    static Vector3 Normalize(Vector3 v);
    static Vector2 Normalize(Vector2 v);
    // Unsigned angle in degrees, 0 when either vector has no length.
    static float Angle(Vector3 from, Vector3 to);
    static float Angle(Vector2 from, Vector2 to);
    // Angle from `from` to `to` in degrees, positive when the turn is clockwise
    // seen along `axis` (left-handed).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Turns a towards b through the angle between them while the length goes
    // linearly from |a| to |b|; t clamped to [0, 1]. Opposite directions turn
    // about some axis at right angles to a; a zero vector gives the plain lerp.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Equal within the engine's vector tolerance (squared distance below 1e-10).
    static bool Approximately(Vector3 a, Vector3 b);
};

} // namespace engine
