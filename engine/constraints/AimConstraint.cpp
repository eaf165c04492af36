#include "engine/constraints/AimConstraint.h"

#include <glm/geometric.hpp>

#include "engine/constraints/ConstraintBlend.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {

void AimConstraint::SetRotationAtRest(Vector3 euler) {
    _rotationAtRest = euler;
    _restSet = true;
}

void AimConstraint::Awake() {
    if (!_restSet) {
        SetRotationAtRest(transform()->localEulerAngles());
    }
}

void AimConstraint::Apply(Vector3 target, float weight) {
    Transform* t = transform();
    const Quaternion rest = Rotations::Euler(_rotationAtRest);
    Quaternion aimed = t->rotation();
    const Vector3 line = target - t->position();
    if (weight > 0.0f) {
        if (glm::dot(line, line) <= 1e-12f || glm::dot(_aim, _aim) <= 1e-12f) {
            return;
        }
        // The rotation that takes the own frame (aim, up) onto the world
        // frame (line, world up): look rotations of both, one undone.
        const Quaternion own = Rotations::LookRotation(_aim, _up);
        const Quaternion world = Rotations::LookRotation(line, _worldUp);
        aimed = world * Rotations::Inverse(own) * Rotations::Euler(_rotationOffset);
    }
    t->SetLocalRotation(detail::BlendRotation(*t, rest, aimed, weight));
}

} // namespace engine
