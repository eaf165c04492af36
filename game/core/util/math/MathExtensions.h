#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Game::Core {

// A line segment on a 2D plane, from `start` to `end`.
struct Segment2D {
    engine::Vector2 start{0.0f};
    engine::Vector2 end{0.0f};
};

class MathExtensions {
public:
    // Equal within a millionth of the larger magnitude (and never closer than
    // a few of the smallest positive floats, so 0 and 1e-37 differ).
    static bool Approximately(float a, float b);
    static bool Approximately(engine::Vector3 a, engine::Vector3 b);

    static float Distance(engine::Vector2 a, engine::Vector2 b);
    static float Distance(engine::Vector3 a, engine::Vector3 b);
    static float SqrDistance(engine::Vector2 a, engine::Vector2 b);
    static float SqrDistance(engine::Vector3 a, engine::Vector3 b);

    // Unsigned angle in degrees; 0 when either vector has no length.
    static float AngleDegrees(engine::Vector2 a, engine::Vector2 b);
    static float AngleDegrees(engine::Vector3 a, engine::Vector3 b);
    // Positive when b lies counter-clockwise of a (a zero cross product counts
    // as positive).
    static float SignedAngleDegrees(engine::Vector2 a, engine::Vector2 b);

    static engine::Vector2 SwizzleXZ(engine::Vector3 v) { return {v.x, v.z}; }

    // (x min, y min), (x min, y max), (x max, y min), (x max, y max).
    static std::array<engine::Vector2, 4> Corners(const engine::Rect& rect);
    // Same centre, size multiplied per axis.
    static engine::Rect Scaled(const engine::Rect& rect, engine::Vector2 scale);
    // The axis-aligned bounds of the rectangle turned counter-clockwise by
    // `rotationDeg` about its centre.
    static engine::Rect BoundsByRotating(const engine::Rect& rect, float rotationDeg);
    // Whether the segment has an end inside the rectangle or crosses its
    // outline.
    static bool Intersects(const engine::Rect& rect, const Segment2D& segment);
};

} // namespace Game::Core
