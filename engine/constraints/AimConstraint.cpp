#include "engine/constraints/AimConstraint.h"

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {

void AimConstraint::Apply(Vector3 target, float weight) {
    Transform* t = transform();
    Quaternion aimed = t->rotation();
    if (weight > 0.0f) {
        const Vector3 line = target - t->position();
        if (glm::dot(line, line) <= 1e-12f || glm::dot(_aim, _aim) <= 1e-12f) {
            return;
        }
        // The rotation that takes the own frame (aim, up) onto the world
        // frame (line, world up): the look rotations of both, one undone.
        const Quaternion own = Rotations::LookRotation(_aim, _up);
        const Quaternion world = Rotations::LookRotation(line, _worldUp);
        aimed = world * Rotations::Inverse(own);
    }
    Turn(aimed, weight);
}

} // namespace engine
