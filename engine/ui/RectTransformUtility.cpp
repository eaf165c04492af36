/*
 * Converts a screen point to a point on a UI rectangle by casting a ray along +Z and meeting it
 * with the rectangle's plane. The local conversion does that work in the rectangle's own space;
 * the world version transforms its hit back out, and the containment test checks the hit against
 * rect(). When the local conversion fails, the other two return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) {
        return false;
    }
    worldPoint = rect->TransformPoint(Vector3(local, 0.0f));
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    if (!rect) {
        return false;
    }
    rect->SyncChain();
    const Matrix4x4 toWorld = rect->localToWorldMatrix();
    // A collapsed rectangle (scaled to zero on an axis) covers no point.
    if (std::fabs(glm::determinant(toWorld)) < 1e-12f) {
        return false;
    }
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const Vector3 origin(toLocal * Vector4(screenPoint, 0.0f, 1.0f));
    // With w = 0 the translation drops out, so this stays a direction, while the origin above uses
    // w = 1.
    const Vector3 direction(toLocal * Vector4(0.0f, 0.0f, 1.0f, 0.0f));
    if (std::fabs(direction.z) < 1e-6f) {
        return false;
    }
    // In local space the plane is z = 0, so origin.z + t * direction.z = 0 gives t, which may be
    // negative.
    const float t = -origin.z / direction.z;
    const Vector3 hit = origin + direction * t;
    localPoint = Vector2(hit.x, hit.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

} // namespace engine
