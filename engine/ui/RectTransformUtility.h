#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// Screen points and UI rectangles. Screen-space canvases put world units at
// screen pixels, so a screen point is the world point (x, y) looked at along
// +Z; the rectangle's plane may be turned or scaled.
class RectTransformUtility {
public:
    // False when the rectangle's plane is edge-on or collapsed (scale 0).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    // Half-open, like Rect::Contains.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
};

} // namespace engine
