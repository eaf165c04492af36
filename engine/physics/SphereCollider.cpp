/*
 * Keeps a ball in the object's local space and builds its WorldShape on request. Both setters call
 * MarkShapeChanged once the new value is stored.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        kit::Log::Error("SphereCollider on '" + name() + "': radius " + std::to_string(radius) +
                        " is not a size; keeping " + std::to_string(_radius));
        return;
    }
    _radius = radius;
    MarkShapeChanged();
}

WorldShape SphereCollider::GetWorldShape() const {
    const Transform* t = transform();
    // Absolute values keep a mirrored object from getting a negative radius: scale (1, -3, 2) and
    // radius 0.5 give 1.5.
    const Vector3 scale = glm::abs(t->lossyScale());
    return WorldShape::Sphere(t->TransformPoint(_center), _radius * std::max({scale.x, scale.y, scale.z}));
}

} // namespace engine
