/*
 * Finds the rotation limits for a gun from the camera mode and the environment. The three
 * TryGetRotationConstraint overloads form a chain: the first fills in the active camera mode, the
 * second the vehicle's environment, and the third does the lookup. That one lets Choose pick the
 * source of the limits, and Choose lets Prefer pick between the underwater and regular values.
 */
#include "game/battle/player/aim/PlayerGunAimConstraintProvider.h"

#include <stdexcept>

#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Player {
namespace {

using Weapons::CameraMode;
using Weapons::RotationConstraint;

// Tests one bit, so a value that combines Underwater with other environments counts as underwater
// too.
bool IsUnderwater(Game::LevelEnvironmentType environmentType) {
    return (static_cast<int32_t>(environmentType) & static_cast<int32_t>(Game::LevelEnvironmentType::Underwater)) != 0;
}

// Falls back to the other environment's limits when the preferred ones are unset: under water with
// only the regular limits set, the regular ones are returned. The result is empty only when both
// are.
std::optional<RotationConstraint> Prefer(const std::optional<RotationConstraint>& underwaterOne,
                                         const std::optional<RotationConstraint>& regularOne, bool underwater) {
    const std::optional<RotationConstraint>& preferred = underwater ? underwaterOne : regularOne;
    return preferred ? preferred : (underwater ? regularOne : underwaterOne);
}

} // namespace

// Each service may be absent, and the lookups test for null: no camera controller means GunFP, no
// vehicle handler means Regular, and no gun systems manager means no slot is looked up.
void PlayerGunAimConstraintProvider::Inject(kit::DiContainer& container) {
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    _playerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
}

bool PlayerGunAimConstraintProvider::TryGetRotationConstraint(const Weapons::IGunController& gunController,
                                                             RotationConstraint& constraint) const {
    const CameraMode mode = _playerCameraController ? _playerCameraController->ActiveCameraMode() : CameraMode::GunFP;
    return TryGetRotationConstraint(gunController, mode, constraint);
}

bool PlayerGunAimConstraintProvider::TryGetRotationConstraint(const Weapons::IGunController& gunController,
                                                             CameraMode cameraMode,
                                                             RotationConstraint& constraint) const {
    const Game::LevelEnvironmentType environment = _playerVehicleInitializationHandler
                                                       ? _playerVehicleInitializationHandler->VehicleEnvironmentType()
                                                       : Game::LevelEnvironmentType::Regular;
    return TryGetRotationConstraint(gunController, cameraMode, environment, constraint);
}

bool PlayerGunAimConstraintProvider::TryGetRotationConstraint(const Weapons::IGunController& gunController,
                                                             CameraMode cameraMode,
                                                             Game::LevelEnvironmentType environmentType,
                                                             RotationConstraint& constraint) const {
    const Weapons::IGun* gun = gunController.ControlledGun();
    const Weapons::IGunData* data = gun ? gun->ObjectData() : nullptr;
    // Runs before the test for missing data, so a bad mode throws even when there is no gun.
    // VehicleTP is the upper bound, so a mode with a higher value needs this test changed as well
    // as the switch in Choose.
    if (static_cast<uint8_t>(cameraMode) > static_cast<uint8_t>(CameraMode::VehicleTP)) {
        // A programming error whatever the gun.
        throw std::out_of_range("cameraMode");
    }
    if (!data) {
        return false;
    }
    // Stays null in the other modes; Choose goes by the pointer, so the lookup's own result is not
    // needed.
    GunSlot* slot = nullptr;
    if (cameraMode == CameraMode::GunFpWithVehicle && _playerGunSystemsManager) {
        _playerGunSystemsManager->TryGetGunSlot(&gunController, slot);
    }
    std::optional<RotationConstraint> chosen = Choose(*data, slot, cameraMode, IsUnderwater(environmentType));
    if (!chosen) {
        return false;
    }
    // Written only on success, so a caller that gets false keeps the value it passed in.
    constraint = *chosen;
    return true;
}

std::optional<RotationConstraint> PlayerGunAimConstraintProvider::Choose(const Weapons::IGunData& gunData,
                                                                         const GunSlot* slot, CameraMode cameraMode,
                                                                         bool underwater) {
    switch (cameraMode) {
    case CameraMode::VehicleTP:
        return Prefer(gunData.ThirdPersonUnderwaterConstraints, gunData.ThirdPersonRegularConstraints, underwater);
    case CameraMode::GunFpWithVehicle:
        // A slot that is found decides alone: if both its limits are unset the result is empty,
        // and the gun's first-person limits are not tried. Those serve only when there is no slot.
        if (slot) {
            return Prefer(slot->UnderwaterRotationConstraint(), slot->RegularRotationConstraint(), underwater);
        }
        [[fallthrough]];
    case CameraMode::GunFP:
        return Prefer(gunData.FirstPersonUnderwaterConstraints, gunData.FirstPersonRegularConstraints, underwater);
    }
    // Every case above returns, so only a mode that none of them names gets here.
    throw std::out_of_range("cameraMode");
}

} // namespace Game::Player
