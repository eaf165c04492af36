/*
 * Gives a mesh-shaped collider to the physics as an oriented box built from the mesh's local
 * bounds.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/common.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    _sharedMesh = mesh;
    MarkShapeChanged();
}

void MeshCollider::Awake() {
    if (!_sharedMesh) {
        if (auto* filter = GetComponent<MeshFilter>()) {
            SetSharedMesh(filter->sharedMesh());
        }
    }
}

// The centre goes through the whole transform. The size is scaled per axis and made positive,
// since a mirroring scale of -2 would otherwise give a negative half size.
WorldShape MeshCollider::GetWorldShape() const {
    const Transform* t = transform();
    const Bounds local = _sharedMesh ? _sharedMesh->bounds() : Bounds();
    return WorldShape::Box(t->TransformPoint(local.center), t->rotation(),
                           glm::abs(local.size() * t->lossyScale()) * 0.5f);
}

} // namespace engine
