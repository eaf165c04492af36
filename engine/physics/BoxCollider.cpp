/*
 * Keeps a box in local space, reports each accepted edit through MarkShapeChanged, and works out
 * the world shape afresh from the transform on request.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    // Needed beside the sign test, because NaN < 0 is false. Zero is accepted.
    const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
    if (!finite || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        kit::Log::Error("BoxCollider on '" + name() + "': size (" + std::to_string(size.x) + ", " +
                        std::to_string(size.y) + ", " + std::to_string(size.z) + ") is not a size; ignored");
        return;
    }
    _size = size;
    MarkShapeChanged();
}

WorldShape BoxCollider::GetWorldShape() const {
    const Transform* t = transform();
    // Half extents; abs undoes a mirroring scale: size 2 at scale -3 gives 3.
    return WorldShape::Box(t->TransformPoint(_center), t->rotation(), glm::abs(_size * t->lossyScale()) * 0.5f);
}

} // namespace engine
