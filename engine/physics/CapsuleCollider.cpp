/*
 * Keeps a capsule's dimensions and turns them into a world-space segment with a radius. Setters
 * refuse bad values, leaving the old ones in place, and report accepted changes through
 * MarkShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Zero passes; negative, infinite and NaN values are logged and refused.
bool CheckLength(const CapsuleCollider& c, const char* what, float value) {
    if (std::isfinite(value) && value >= 0.0f) {
        return true;
    }
    kit::Log::Error(std::string("CapsuleCollider on '") + c.name() + "': " + what + " " + std::to_string(value) +
                    " is not a size; ignored");
    return false;
}

} // namespace

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (CheckLength(*this, "radius", radius)) {
        _radius = radius;
        MarkShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    if (CheckLength(*this, "height", height)) {
        _height = height;
        MarkShapeChanged();
    }
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        kit::Log::Error("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                        " is not an axis (0, 1 or 2); ignored");
        return;
    }
    _direction = direction;
    MarkShapeChanged();
}

WorldShape CapsuleCollider::GetWorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = glm::abs(t->lossyScale());
    // The two axes across the capsule: direction 1 gives u = 2 and v = 0.
    const int u = (_direction + 1) % 3;
    const int v = (_direction + 2) % 3;
    const float radius = _radius * std::max(scale[u], scale[v]);
    // With radius 0.25, height 2, direction 0 and scale (3, 1, 2), the radius becomes 0.5 and the
    // height 6, so the cap centres lie 2.5 either side of the middle. At the minimum height they
    // coincide and leave a ball.
    const float height = std::max(_height * scale[_direction], 2.0f * radius);
    Vector3 axis{0.0f};
    axis[_direction] = 1.0f;
    const Vector3 half = (t->rotation() * axis) * (height * 0.5f - radius);
    const Vector3 middle = t->TransformPoint(_center);
    return WorldShape::Capsule(middle - half, middle + half, radius);
}

} // namespace engine
