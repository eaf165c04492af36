#include "game/battle/units/navigation/RotatedRect.h"

#include <array>
#include <cmath>
#include <limits>

namespace Game::Navigation {
namespace {

// Truncation towards zero as a whole-number cast does; a size too large for an
// int (or not a number) must not be undefined behaviour here.
int TruncateToInt(float value) {
    if (!(value == value)) {
        return 0;
    }
    constexpr float Limit = 2147483520.0f; // the largest float below 2^31
    if (value >= Limit) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -Limit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

struct Extent {
    float min;
    float max;
};

// Minimum and maximum start from the first value and move only on strictly
// smaller or larger ones.
Extent ExtentOf(const std::array<float, 4>& scalars) {
    Extent e{scalars[0], scalars[0]};
    for (size_t i = 1; i < scalars.size(); ++i) {
        if (scalars[i] < e.min) {
            e.min = scalars[i];
        }
        if (scalars[i] > e.max) {
            e.max = scalars[i];
        }
    }
    return e;
}

// p turned by the rotation with this cosine and sine about the pivot o.
engine::Vector2 RotateWith(engine::Vector2 p, engine::Vector2 o, float cos, float sin) {
    return {o.x + (p.x - o.x) * cos - (p.y - o.y) * sin, o.y + (p.y - o.y) * cos + (p.x - o.x) * sin};
}

// k = (corner·axis) / (axis·axis); the projection's length along the axis,
// computed as axis.x·(axis.x·k) + axis.y·(axis.y·k).
float Scalar(engine::Vector2 corner, engine::Vector2 axis, float axisNormSqr) {
    const float k = (corner.x * axis.x + corner.y * axis.y) / axisNormSqr;
    return axis.x * (axis.x * k) + axis.y * (axis.y * k);
}

} // namespace

RotatedRect::RotatedRect(const engine::Rect& rectangle, float rotation)
    : _collisionRect(rectangle), _rotation(rotation), _origin(static_cast<float>(TruncateToInt(rectangle.width) / 2),
                                                              static_cast<float>(TruncateToInt(rectangle.height) / 2)) {
    UpdateCorners();
}

engine::Vector2 RotatedRect::RotatePoint(engine::Vector2 point, engine::Vector2 origin, float rotation) {
    return RotateWith(point, origin, std::cos(rotation), std::sin(rotation));
}

void RotatedRect::UpdateCorners() {
    // Cells are unturned; cos 0 and sin 0 are exactly 1 and 0, so skipping the
    // calls changes no result.
    const float cos = _rotation == 0.0f ? 1.0f : std::cos(_rotation);
    const float sin = _rotation == 0.0f ? 0.0f : std::sin(_rotation);
    const float xMin = _collisionRect.xMin();
    const float xMax = _collisionRect.xMax();
    const float yMin = _collisionRect.yMin();
    const float yMax = _collisionRect.yMax();
    const engine::Vector2 upperLeft(xMin, yMin);
    const engine::Vector2 upperRight(xMax, yMin);
    const engine::Vector2 lowerLeft(xMin, yMax);
    const engine::Vector2 lowerRight(xMax, yMax);
    _corners[UpperLeft] = RotateWith(upperLeft, upperLeft + engine::Vector2(_origin.x, _origin.y), cos, sin);
    _corners[UpperRight] = RotateWith(upperRight, upperRight + engine::Vector2(-_origin.x, _origin.y), cos, sin);
    _corners[LowerLeft] = RotateWith(lowerLeft, lowerLeft + engine::Vector2(_origin.x, -_origin.y), cos, sin);
    _corners[LowerRight] = RotateWith(lowerRight, lowerRight + engine::Vector2(-_origin.x, -_origin.y), cos, sin);
}

bool RotatedRect::Intersects(const engine::Rect& rectangle) const {
    return Intersects(RotatedRect(rectangle, 0.0f));
}

bool RotatedRect::Intersects(const RotatedRect& other) const {
    const std::array<engine::Vector2, 4> axes = {
        UpperRightCorner() - UpperLeftCorner(),
        UpperRightCorner() - LowerRightCorner(),
        other.UpperLeftCorner() - other.LowerLeftCorner(),
        other.UpperLeftCorner() - other.UpperRightCorner(),
    };
    for (const engine::Vector2& axis : axes) {
        if (!IsAxisCollision(other, axis)) {
            return false;
        }
    }
    return true;
}

bool RotatedRect::IsAxisCollision(const RotatedRect& other, engine::Vector2 axis) const {
    // Fixed arrays on the stack: the test runs for every child of every split
    // node at every re-insert and must not allocate. The corners are in the
    // order upper left, upper right, lower left, lower right.
    const float axisNormSqr = axis.x * axis.x + axis.y * axis.y;
    std::array<float, 4> otherScalars;
    std::array<float, 4> ownScalars;
    for (size_t i = 0; i < 4; ++i) {
        otherScalars[i] = Scalar(other._corners[i], axis, axisNormSqr);
        ownScalars[i] = Scalar(_corners[i], axis, axisNormSqr);
    }
    const Extent a = ExtentOf(otherScalars);
    const Extent b = ExtentOf(ownScalars);
    return (b.min <= a.max && b.max >= a.max) || (a.min <= b.max && a.max >= b.max);
}

float RotatedRect::GenerateScalar(engine::Vector2 corner, engine::Vector2 axis) {
    return Scalar(corner, axis, axis.x * axis.x + axis.y * axis.y);
}

void RotatedRect::ChangePosition(int dx, int dy) {
    _collisionRect.x += static_cast<float>(dx);
    _collisionRect.y += static_cast<float>(dy);
    UpdateCorners();
}

} // namespace Game::Navigation
