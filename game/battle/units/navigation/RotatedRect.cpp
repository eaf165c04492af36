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

} // namespace

RotatedRect::RotatedRect(const engine::Rect& rectangle, float rotation)
    : _collisionRect(rectangle), _rotation(rotation), _origin(static_cast<float>(TruncateToInt(rectangle.width) / 2),
                                                              static_cast<float>(TruncateToInt(rectangle.height) / 2)) {
}

engine::Vector2 RotatedRect::RotatePoint(engine::Vector2 point, engine::Vector2 origin, float rotation) {
    const float cos = std::cos(rotation);
    const float sin = std::sin(rotation);
    return {origin.x + (point.x - origin.x) * cos - (point.y - origin.y) * sin,
            origin.y + (point.y - origin.y) * cos + (point.x - origin.x) * sin};
}

engine::Vector2 RotatedRect::UpperLeftCorner() const {
    const engine::Vector2 p(_collisionRect.xMin(), _collisionRect.yMin());
    return RotatePoint(p, p + engine::Vector2(_origin.x, _origin.y), _rotation);
}

engine::Vector2 RotatedRect::UpperRightCorner() const {
    const engine::Vector2 p(_collisionRect.xMax(), _collisionRect.yMin());
    return RotatePoint(p, p + engine::Vector2(-_origin.x, _origin.y), _rotation);
}

engine::Vector2 RotatedRect::LowerLeftCorner() const {
    const engine::Vector2 p(_collisionRect.xMin(), _collisionRect.yMax());
    return RotatePoint(p, p + engine::Vector2(_origin.x, -_origin.y), _rotation);
}

engine::Vector2 RotatedRect::LowerRightCorner() const {
    const engine::Vector2 p(_collisionRect.xMax(), _collisionRect.yMax());
    return RotatePoint(p, p + engine::Vector2(-_origin.x, -_origin.y), _rotation);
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
    // node at every re-insert and must not allocate.
    const std::array<float, 4> otherScalars = {
        GenerateScalar(other.UpperLeftCorner(), axis),
        GenerateScalar(other.UpperRightCorner(), axis),
        GenerateScalar(other.LowerLeftCorner(), axis),
        GenerateScalar(other.LowerRightCorner(), axis),
    };
    const std::array<float, 4> ownScalars = {
        GenerateScalar(UpperLeftCorner(), axis),
        GenerateScalar(UpperRightCorner(), axis),
        GenerateScalar(LowerLeftCorner(), axis),
        GenerateScalar(LowerRightCorner(), axis),
    };
    const Extent a = ExtentOf(otherScalars);
    const Extent b = ExtentOf(ownScalars);
    return (b.min <= a.max && b.max >= a.max) || (a.min <= b.max && a.max >= b.max);
}

float RotatedRect::GenerateScalar(engine::Vector2 corner, engine::Vector2 axis) {
    const float numerator = corner.x * axis.x + corner.y * axis.y;
    const float denominator = axis.x * axis.x + axis.y * axis.y;
    const float k = numerator / denominator;
    return axis.x * (axis.x * k) + axis.y * (axis.y * k);
}

void RotatedRect::ChangePosition(int dx, int dy) {
    _collisionRect.x += static_cast<float>(dx);
    _collisionRect.y += static_cast<float>(dy);
}

} // namespace Game::Navigation
