/*
 * Computes relative rotations, turns about a pivot, and the meeting point of two lines given by a
 * point and a direction. Both intersection overloads clear the output first, reject parallel
 * lines, and return a point measured along the first line.
 */
#include "game/core/util/math/VectorExtensions.h"

#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Rotations.h"

namespace Game::Core {

// For unit inputs, a times the result is b.
engine::Quaternion VectorExtensions::RotationTo(engine::Quaternion a, engine::Quaternion b) {
    // The engine inverts a rotation by conjugating it (rotations are unit
    // quaternions), so a zero input gives zero here and identity below.
    const engine::Quaternion q = glm::conjugate(a) * b;
    const float length = glm::length(q);
    if (length < std::numeric_limits<float>::denorm_min()) {
        return engine::Rotations::identity;
    }
    return q / length;
}

engine::Vector3 VectorExtensions::RotatePositionAroundPoint(engine::Vector3 position, engine::Vector3 pivot,
                                                            engine::Quaternion rotation) {
    return pivot + rotation * (position - pivot);
}

bool VectorExtensions::FindIntersectionPoint(engine::Vector3 point1, engine::Vector3 direction1, engine::Vector3 point2,
                                             engine::Vector3 direction2, bool checkReverse, engine::Vector3& point) {
    point = engine::Vector3(0.0f);
    const engine::Vector3 n = glm::cross(direction1, direction2);
    const float nn = glm::dot(n, n);
    if (nn == 0.0f) {
        return false;
    }
    const engine::Vector3 dp = point2 - point1;
    const float s = glm::dot(glm::cross(dp, direction1), n) / nn;
    if (s < 0.0f) {
        return false;
    }
    const float t = glm::dot(glm::cross(dp, direction2), n) / nn;
    if (t < 0.0f && checkReverse) {
        return false;
    }
    point = point1 + t * direction1;
    return true;
}

// t is the step along direction1; the position along direction2 is not checked.
bool VectorExtensions::FindIntersectionPoint(engine::Vector2 point1, engine::Vector2 direction1, engine::Vector2 point2,
                                             engine::Vector2 direction2, bool checkReverse, engine::Vector2& point) {
    point = engine::Vector2(0.0f);
    const float c = direction1.x * direction2.y - direction1.y * direction2.x;
    if (c == 0.0f) {
        return false;
    }
    const float t = (direction2.x * (point1.y - point2.y) - direction2.y * (point1.x - point2.x)) / c;
    // checkReverse true admits a crossing behind point1, whereas the 3D overload refuses it when
    // true.
    if (t < 0.0f && !checkReverse) {
        return false;
    }
    point = point1 + t * direction1;
    return true;
}

} // namespace Game::Core
