#include "game/battle/weapons/enemy/AimAttackController.h"

#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"

namespace Game::Weapons {

bool AimAttackController::CanFire() {
    engine::Transform* target = TargetTransform();
    if (target == nullptr) {
        return false;
    }
    const engine::Vector3 toTarget = target->position() - Transform()->position();
    const float distance = engine::Vectors::Magnitude(toTarget);
    if (distance > MaxDistance) {
        return false;
    }
    // A target on the muzzle itself has no direction to miss.
    return distance <= 0.0f || engine::Vectors::Angle(Transform()->forward(), toTarget) < MaxAngle;
}

} // namespace Game::Weapons
