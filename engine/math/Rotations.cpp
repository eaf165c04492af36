/*
 * Builds, reads back and blends rotations on top of GLM, turning degrees into radians at the
 * border. Inputs without a usable direction are caught before any division and mostly become the
 * identity. LookRotation hands over to FromToRotation when the up vector gives no sideways axis.
 * RotateTowards measures with Angle and then moves through SlerpUnclamped, which Slerp shares
 * after clamping t.
 */
#include "engine/math/Rotations.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Lengths below this count as having no direction; it guards the divisions in AngleAxis,
// FromToRotation and Normalize.
constexpr float kTiny = 1e-10f;

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and needs the full turn added to
    // become 330.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a value a hair below zero can round up to exactly 360.
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped;
}

Vector3 AnyOrthogonal(Vector3 v) {
    Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), v);
    // The cross product with +X vanishes when v lies along X, and +Y then serves instead. The
    // threshold is on a squared length and presumes a unit v.
    if (glm::dot(axis, axis) < 1e-6f) {
        axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), v);
    }
    return glm::normalize(axis);
}

} // namespace

Quaternion Rotations::Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1.0f, 0.0f, 0.0f));
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0.0f, 1.0f, 0.0f));
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0.0f, 0.0f, 1.0f));
    // The rightmost factor acts first, which makes the order Z, X, Y.
    return qy * qx * qz;
}

Quaternion Rotations::Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

Vector3 Rotations::EulerAngles(Quaternion q) {
    // M = Ry * Rx * Rz. With column vectors: M[1][2] = -sin x,
    // (M[1][0], M[1][1]) = cos x (sin z, cos z), (M[0][2], M[2][2]) = cos x (sin y, cos y).
    // GLM indexes m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine slightly past 1, where asin would return not-a-number.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond about 89.7 degrees of pitch, cos x is so small that both arguments of each atan2
    // below nearly vanish.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; the engine puts it all in y.
        y = std::atan2(sinX * m[1][0], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Rotations::AngleAxis(float angle, Vector3 axis) {
    const float length = glm::length(axis);
    if (length < kTiny) {
        return identity;
    }
    return glm::angleAxis(angle * Mathf::Deg2Rad, axis / length);
}

Quaternion Rotations::LookRotation(Vector3 forward, Vector3 upwards) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < 1e-6f) {
        return identity;
    }
    const Vector3 z = forward / forwardLength;
    // Up cross forward gives the right-hand axis, as Y cross Z is X; swapping the operands would
    // mirror it.
    Vector3 x = glm::cross(upwards, z);
    const float xLength = glm::length(x);
    // Reached when `upwards` is parallel to forward, and also when it is zero.
    if (xLength < 1e-6f) {
        return FromToRotation(Vector3(0.0f, 0.0f, 1.0f), z);
    }
    x /= xLength;
    // Up is rebuilt from the other two axes, so the matrix stays orthogonal even when `upwards` is
    // tilted against forward.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Rotations::FromToRotation(Vector3 from, Vector3 to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kTiny || toLength < kTiny) {
        return identity;
    }
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    // Below about 0.08 degrees the cross product is too short to give a reliable axis.
    if (cosine > 1.0f - 1e-6f) {
        return identity;
    }
    if (cosine < -1.0f + 1e-6f) {
        // Opposite vectors have no cross product either, and a half turn about any perpendicular
        // axis joins them.
        return glm::angleAxis(Mathf::PI, AnyOrthogonal(a));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(a, b)));
}

float Rotations::Dot(Quaternion a, Quaternion b) { return glm::dot(a, b); }

float Rotations::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle, hence the doubling below. The absolute
    // value makes q and -q count as one rotation.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Rotations::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle reports exactly zero for nearly equal rotations, so this test also keeps the division
    // below from dividing by zero.
    if (angle == 0.0f) {
        return to;
    }
    // A step of 30 across 90 degrees gives t = 1/3; the cap at 1 stops a larger step at `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Rotations::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Rotations::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // The short way round: q and -q are the same rotation.
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Rotations::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    // Blending the components cuts across the unit sphere, so the result is shorter than 1 until
    // it is normalised.
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t));
}

Quaternion Rotations::Inverse(Quaternion q) { return glm::inverse(q); }

Quaternion Rotations::Normalize(Quaternion q) {
    const float length = glm::length(q);
    return length < kTiny ? identity : q / length;
}

} // namespace engine
