/*
 * Blends the object's local position from rest towards the target plus offset.
 */
#include "engine/constraints/PositionConstraint.h"

#include "engine/scene/Transform.h"

namespace engine {

void PositionConstraint::SetTranslationAtRest(Vector3 local) {
    _translationAtRest = local;
    _restSet = true;
}

void PositionConstraint::Awake() {
    // A rest position set before waking is kept.
    if (!_restSet) {
        SetTranslationAtRest(transform()->localPosition());
    }
}

void PositionConstraint::Apply(Vector3 target, float weight) {
    Transform* t = transform();
    const Transform* parent = t->parent();
    const Vector3 world = target + _translationOffset;
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    // Rest x = 2, constrained x = 10 and weight 0.25 give 2 + 8 * 0.25 = 4.
    t->SetLocalPosition(_translationAtRest + (local - _translationAtRest) * weight);
}

} // namespace engine
