/*
 * Small geometry helpers for floats, vectors, rectangles and segments, none of which keeps state.
 * The distance functions share the squared forms, and the angle functions share one helper that
 * takes a dot product and two squared lengths. Angles go in and out in degrees and are converted
 * to radians only around the trigonometric calls.
 */
#include "game/core/util/math/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Game::Core {
namespace {

constexpr float Rad2Deg = 57.29578f;
constexpr float Deg2Rad = 0.017453292f;

float AngleFromDotAndSquares(float dot, float sqrA, float sqrB) {
    // Multiplied as doubles, since two large squared lengths can overflow a float. For (1, 0) and
    // (0, 2) this is sqrt(1 * 4) = 2, and a dot product of 0 gives 90 degrees.
    const float d = static_cast<float>(std::sqrt(static_cast<double>(sqrA) * static_cast<double>(sqrB)));
    // A vector of zero length has no direction; returning 0 avoids dividing by zero.
    if (d < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1 for parallel vectors, where acos would return NaN.
    return std::acos(std::clamp(dot / d, -1.0f, 1.0f)) * Rad2Deg;
}

} // namespace

bool MathExtensions::Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. The tiny floor lets 0
    // equal 0 under the strict comparison below.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

bool MathExtensions::Approximately(engine::Vector3 a, engine::Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

float MathExtensions::Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt(SqrDistance(a, b));
}
float MathExtensions::Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::sqrt(SqrDistance(a, b));
}

float MathExtensions::SqrDistance(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

float MathExtensions::SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float MathExtensions::AngleDegrees(engine::Vector2 a, engine::Vector2 b) {
    return AngleFromDotAndSquares(glm::dot(a, b), glm::dot(a, a), glm::dot(b, b));
}

float MathExtensions::AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    return AngleFromDotAndSquares(glm::dot(a, b), glm::dot(a, a), glm::dot(b, b));
}

float MathExtensions::SignedAngleDegrees(engine::Vector2 a, engine::Vector2 b) {
    const float angle = AngleDegrees(a, b);
    // The sign comes from the cross product: (1, 0) to (0, 1) is 90, the reverse is -90. Opposite
    // vectors have a cross product of 0 and give 180.
    return a.x * b.y - a.y * b.x < 0.0f ? -angle : angle;
}

std::array<engine::Vector2, 4> MathExtensions::Corners(const engine::Rect& rect) {
    return {engine::Vector2(rect.xMin(), rect.yMin()), engine::Vector2(rect.xMin(), rect.yMax()),
            engine::Vector2(rect.xMax(), rect.yMin()), engine::Vector2(rect.xMax(), rect.yMax())};
}

engine::Rect MathExtensions::Scaled(const engine::Rect& rect, engine::Vector2 scale) {
    // Scaling keeps the centre: a 4 x 2 rectangle at (0, 0) scaled by (2, 1) becomes 8 x 2
    // starting at (-2, 0).
    const engine::Vector2 size = rect.size() * scale;
    const engine::Vector2 centre = rect.center();
    return engine::Rect(centre - size * 0.5f, size);
}

engine::Rect MathExtensions::BoundsByRotating(const engine::Rect& rect, float rotationDeg) {
    const engine::Vector2 centre = rect.center();
    const float radians = rotationDeg * Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Starting from the centre is harmless, as the turned corners lie around it. A 4 x 2 rectangle
    // turned by 90 degrees gives bounds of 2 x 4.
    engine::Vector2 min = centre;
    engine::Vector2 max = centre;
    for (const engine::Vector2& corner : Corners(rect)) {
        const engine::Vector2 offset = corner - centre;
        const engine::Vector2 turned =
            centre + engine::Vector2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
        min = glm::min(min, turned);
        max = glm::max(max, turned);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool MathExtensions::Intersects(const engine::Rect& rect, const Segment2D& segment) {
    // Covers a segment lying wholly inside, which crosses no edge and would be missed below.
    if (rect.Contains(segment.start) || rect.Contains(segment.end)) {
        return true;
    }
    const engine::Vector2 delta = segment.end - segment.start;
    const float length = std::sqrt(glm::dot(delta, delta));
    if (length <= 0.00001f) {
        return false; // no direction: nothing crosses
    }
    // With a unit direction, t is the distance from the start, so a hit must have t between 0 and
    // length. For a rectangle from (0, 0) to (2, 2), the segment (-1, 1) to (3, 1) meets x = 0 at
    // t = 1, y = 1.
    const engine::Vector2 direction = delta / length;
    auto along = [&](float t) { return t >= 0.0f && t <= length; };
    // A segment parallel to these edges is skipped to avoid dividing by zero; the other pair of
    // edges decides.
    if (direction.x != 0.0f) {
        for (float x : {rect.xMin(), rect.xMax()}) {
            const float t = (x - segment.start.x) / direction.x;
            const float y = segment.start.y + t * direction.y;
            if (along(t) && y >= rect.yMin() && y <= rect.yMax()) {
                return true;
            }
        }
    }
    if (direction.y != 0.0f) {
        for (float y : {rect.yMin(), rect.yMax()}) {
            const float t = (y - segment.start.y) / direction.y;
            const float x = segment.start.x + t * direction.x;
            if (along(t) && x >= rect.xMin() && x <= rect.xMax()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Game::Core
