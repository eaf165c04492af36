/*
 * Works out the world rotation that looks along the line to the target and leaves offset and
 * blending to Turn.
 */
#include "engine/constraints/LookAtConstraint.h"

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {

void LookAtConstraint::Apply(Vector3 target, float weight) {
    Transform* t = transform();
    Quaternion aimed = t->rotation();
    if (weight > 0.0f) {
        const Vector3 line = target - t->position();
        if (glm::dot(line, line) <= 1e-12f) {
            return; // standing on its target: no direction to look
        }
        // Multiplied on the right, the roll turns about the aimed +Z and leaves the line of sight
        // alone.
        aimed = Rotations::LookRotation(line) * Rotations::Euler(0.0f, 0.0f, _roll);
    }
    Turn(aimed, weight);
}

} // namespace engine
