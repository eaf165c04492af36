/*
 * Captures the rest rotation on waking unless one was set, and blends from it towards a world aim.
 */
#include "engine/constraints/RotationConstraint.h"

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {

void RotationConstraint::SetRotationAtRest(Vector3 euler) {
    _rotationAtRest = euler;
    _restSet = true;
}

void RotationConstraint::Awake() {
    if (!_restSet) {
        SetRotationAtRest(transform()->localEulerAngles());
    }
}

void RotationConstraint::Turn(Quaternion aimed, float weight) {
    Transform* t = transform();
    // On the right, the offset turns about the aimed object's own axes.
    const Quaternion withOffset = aimed * Rotations::Euler(_rotationOffset);
    const Transform* parent = t->parent();
    // Taking out the parent's rotation keeps the aim fixed in the world when the parent turns.
    const Quaternion local = parent ? Rotations::Inverse(parent->rotation()) * withOffset : withOffset;
    t->SetLocalRotation(Rotations::Slerp(Rotations::Euler(_rotationAtRest), local, weight));
}

} // namespace engine
