/*
 * Sends an aim to the constraints of the current environment, or to the Regular ones when it has
 * none, and does nothing if those are missing too.
 */
#include "game/battle/weapons/aim/AimHelper.h"

namespace Game::Weapons {

void AimHelper::SetLevelEnvironmentType(Game::LevelEnvironmentType environmentType) {
    // Has to come before the assignment, which overwrites the environment being left.
    ResetRotationValues(_levelEnvironmentType);
    _levelEnvironmentType = environmentType;
}

void AimHelper::ResetRotationValues(Game::LevelEnvironmentType environmentType) {
    const auto found = aimConstraints.find(environmentType);
    if (found == aimConstraints.end()) {
        return;
    }
    for (AimConstraint& constraint : found->second) {
        constraint.Reset();
    }
}

void AimHelper::AimAt(engine::Vector3 position, bool isInstant) {
    auto found = aimConstraints.find(_levelEnvironmentType);
    if (found == aimConstraints.end()) {
        found = aimConstraints.find(Game::LevelEnvironmentType::Regular);
    }
    if (found == aimConstraints.end()) {
        return;
    }
    // Taken by reference, because a constraint stores its damping speeds while aiming and a copy
    // would lose them.
    for (AimConstraint& constraint : found->second) {
        constraint.AimAt(position, isInstant);
    }
}

} // namespace Game::Weapons
