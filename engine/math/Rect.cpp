#include "engine/math/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

bool Rect::Contains(Vector2 point) const {
    // A rectangle with a negative size still covers the area between its corners.
    const float left = std::min(xMin(), xMax());
    const float right = std::max(xMin(), xMax());
    const float bottom = std::min(yMin(), yMax());
    const float top = std::max(yMin(), yMax());
    return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

} // namespace engine
