#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Quaternion helpers with the engine's conventions. Euler angles are degrees
// applied Z first, then X, then Y (q = qY * qX * qZ) and read back in [0, 360).
class Rotations {
public:
    static constexpr Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler);
    // Each angle in [0, 360). Past 90 degrees of pitch the engine's reading
    // folds over: Euler(100, 0, 0) reads back as (80, 180, 180).
    static Vector3 EulerAngles(Quaternion q);
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation whose +Z is `forward` and whose +Y leans towards `upwards`.
    // A zero forward gives identity; a forward parallel to `upwards` gives the
    // shortest rotation from +Z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3(0.0f, 1.0f, 0.0f));
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
};

} // namespace engine
