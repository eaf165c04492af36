#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Core {

class VectorExtensions {
public:
    static engine::Vector2 GetXZVector(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector2 GetXYVector(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector2 GetYZVector(engine::Vector3 v) { return {v.y, v.z}; }
    static engine::Vector3 ToVector3XY(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector3 ToVector3XZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector3 ToVector3YZ(engine::Vector2 v) { return {0.0f, v.x, v.y}; }
    // Component-wise 1 / c; a zero component gives infinity.
    static engine::Vector2 InverseScale(engine::Vector2 v) { return {1.0f / v.x, 1.0f / v.y}; }
    static engine::Vector3 InverseScale(engine::Vector3 v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }

    // The rotation that takes a to b (inverse(a) * b, normalised); identity
    // when that has no length.
    static engine::Quaternion RotationTo(engine::Quaternion a, engine::Quaternion b);
    static engine::Vector3 RotatePositionAroundPoint(engine::Vector3 position, engine::Vector3 pivot,
                                                     engine::Quaternion rotation);

    // Where the line point2 + s * direction2 meets the line point1 + t *
    // direction1 (the point of the first line nearest the second for skew
    // lines). False for parallel lines and for a meeting point behind point2;
    // with checkReverse also for one behind point1.
    static bool FindIntersectionPoint(engine::Vector3 point1, engine::Vector3 direction1, engine::Vector3 point2,
                                      engine::Vector3 direction2, bool checkReverse, engine::Vector3& point);
    // The 2D form gives checkReverse the opposite sense: false rejects a
    // meeting point behind point1, true accepts it. The second line's
    // parameter is not tested. Every caller passes false.
    static bool FindIntersectionPoint(engine::Vector2 point1, engine::Vector2 direction1, engine::Vector2 point2,
                                      engine::Vector2 direction2, bool checkReverse, engine::Vector2& point);
};

} // namespace Game::Core
