/*
 * Implements the vector helpers as stateless functions over GLM's dot and cross. The length, angle
 * and projection functions build on one another, and the ones that divide by a length first deal
 * with vectors too short for it, so callers get a defined result instead of NaN. Smoothing is the
 * one operation with memory, and the caller holds it: the velocity passed by reference must be
 * kept from one call to the next.
 */
#include "engine/math/Vectors.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
// Compared with the product of two lengths, not with a single length, hence far smaller than the
// normalising limit.
constexpr float kEpsilonNormalSqrt = 1e-15f;
} // namespace

float Vectors::Magnitude(Vector3 v) { return std::sqrt(glm::dot(v, v)); }

float Vectors::SqrMagnitude(Vector3 v) { return glm::dot(v, v); }

float Vectors::Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

float Vectors::Distance(Vector2 a, Vector2 b) { return std::sqrt(glm::dot(a - b, a - b)); }

Vector3 Vectors::Normalize(Vector3 v) {
    const float length = Magnitude(v);
    return length > kNormalizeEpsilon ? v / length : zero;
}

Vector2 Vectors::Normalize(Vector2 v) {
    const float length = std::sqrt(glm::dot(v, v));
    return length > kNormalizeEpsilon ? v / length : Vector2(0.0f);
}

float Vectors::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the quotient of parallel vectors just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vectors::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vectors::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    // The cross product points along the turn's axis, so its side relative to `axis` gives the
    // sign; the length of `axis` does not matter.
    return unsignedAngle * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float Vectors::SignedAngle(Vector2 from, Vector2 to) {
    const float unsignedAngle = Angle(from, to);
    // The z part of the cross product: (1, 0) to (0, 1) gives 1, so +90.
    return unsignedAngle * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector3 Vectors::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    // Comparing squares spares the root for short vectors. An infinite limit leaves any finite
    // vector as it is.
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

Vector3 Vectors::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqr = SqrMagnitude(delta);
    // The zero test also guards the division below. A negative step never snaps to the target and
    // moves away from it: from 0 towards 10 by -1 gives -1.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector2 Vectors::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqr = glm::dot(delta, delta);
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Vectors::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vectors::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vectors::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    // Without a direction there is no angle to turn through.
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) {
        return a + (b - a) * t;
    }
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Nearly parallel: `to - from * cosine` would be almost zero and could not be normalised.
    if (angle < 1e-6f) {
        return a + (b - a) * t;
    }
    Vector3 across;
    if (Mathf::PI - angle < 1e-6f) {
        // Opposite: any axis at right angles to `from` is as short a way round.
        across = glm::cross(from, std::abs(from.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f));
        // The first cross product is at right angles to `from` but not of unit length; the second
        // stays at right angles and is normalised. The 0.9 test picks a helper axis that is not
        // close to parallel with `from`.
        across = glm::normalize(glm::cross(across, from));
    } else {
        // What remains of `to` without its part along `from`, so the two form a right-angled basis
        // for the turn.
        across = glm::normalize(to - from * cosine);
    }
    const float turned = angle * t;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5: length 3, turned 45 degrees, about (2.12, 2.12, 0).
    return (from * std::cos(turned) + across * std::sin(turned)) * length;
}

Vector3 Vectors::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = SqrMagnitude(onNormal);
    if (sqr < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 = 1.5 times it, (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

// A zero normal projects to zero, so v comes back unchanged.
Vector3 Vectors::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vectors::Reflect(Vector3 direction, Vector3 normal) {
    // `normal` must have unit length, or the result is scaled wrongly. (1, -1, 0) off (0, 1, 0)
    // gives (1, 1, 0).
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}

Vector3 Vectors::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector3 Vectors::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp on the whole vector: the speed
    // limit clamps the length of the change, not each axis.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    // Moves the working target to match the clamped change; the real one is kept for the overshoot
    // test.
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the real target, so it lands there and the
    // velocity drops to zero.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : zero;
    }
    return output;
}

bool Vectors::Approximately(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < 1e-10f; }

} // namespace engine
