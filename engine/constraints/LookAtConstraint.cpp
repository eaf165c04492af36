#include "engine/constraints/LookAtConstraint.h"

#include <glm/geometric.hpp>

#include "engine/constraints/ConstraintBlend.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {

void LookAtConstraint::SetRotationAtRest(Vector3 euler) {
    _rotationAtRest = euler;
    _restSet = true;
}

void LookAtConstraint::Awake() {
    if (!_restSet) {
        SetRotationAtRest(transform()->localEulerAngles());
    }
}

void LookAtConstraint::Apply(Vector3 target, float weight) {
    Transform* t = transform();
    const Quaternion rest = Rotations::Euler(_rotationAtRest);
    Quaternion aimed = t->rotation();
    const Vector3 line = target - t->position();
    if (weight > 0.0f && glm::dot(line, line) > 1e-12f) {
        aimed = Rotations::LookRotation(line) * Rotations::Euler(0.0f, 0.0f, _roll) * Rotations::Euler(_rotationOffset);
    } else if (weight > 0.0f) {
        return; // standing on its target: no direction to look
    }
    t->SetLocalRotation(detail::BlendRotation(*t, rest, aimed, weight));
}

} // namespace engine
