#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Game::Navigation {

// An item's footprint on the ground plane: a rectangle turned by a rotation
// (radians) with a separating-axis overlap test.
//
// Each corner turns about a pivot of its own, half the whole-number size in
// from that corner. For even whole sizes every pivot is the centre; otherwise
// the pivots differ by up to one unit and the turned shape is not exactly a
// rectangle. Saved levels and tuned footprints were made with this, so keep it.
class RotatedRect {
public:
    RotatedRect() = default;
    RotatedRect(const engine::Rect& rectangle, float rotation);

    float x() const { return _collisionRect.x; }
    float y() const { return _collisionRect.y; }
    float width() const { return _collisionRect.width; }
    float height() const { return _collisionRect.height; }

    engine::Vector2 UpperLeftCorner() const { return _corners[UpperLeft]; }
    engine::Vector2 UpperRightCorner() const { return _corners[UpperRight]; }
    engine::Vector2 LowerLeftCorner() const { return _corners[LowerLeft]; }
    engine::Vector2 LowerRightCorner() const { return _corners[LowerRight]; }

    // Touching counts as intersecting: the projections are compared with <= and
    // >=. A footprint with a zero side has a zero axis and intersects nothing.
    bool Intersects(const engine::Rect& rectangle) const;
    bool Intersects(const RotatedRect& other) const;
    bool IsAxisCollision(const RotatedRect& other, engine::Vector2 axis) const;
    static float GenerateScalar(engine::Vector2 corner, engine::Vector2 axis);
    static engine::Vector2 RotatePoint(engine::Vector2 point, engine::Vector2 origin, float rotation);

    void ChangePosition(int dx, int dy);

private:
    enum Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    void UpdateCorners();

    engine::Rect _collisionRect;
    float _rotation = 0.0f;
    engine::Vector2 _origin{0.0f, 0.0f};
    // Kept with the rectangle: an insert tests one footprint against every
    // child cell on its way down, and each test reads every corner eight times.
    std::array<engine::Vector2, 4> _corners{};
};

} // namespace Game::Navigation
