#pragma once

#include <optional>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/battle/weapons/types/CameraMode.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {
class IGunController;
class IGunData;
class PlayerCameraController;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Player {

class GunSlot;

// Chooses the aim limits of a gun for a camera mode and the vehicle's
// environment: the gun's own third-person or first-person limits, or, with
// the vehicle in view, those of the slot the gun sits in. Each pair prefers
// the underwater entry below the water and falls back to the other entry
// when the preferred one is missing.
class PlayerGunAimConstraintProvider final {
public:
    void Inject(kit::DiContainer& container);

    // For the camera controller's current mode.
    bool TryGetRotationConstraint(const Weapons::IGunController& gunController,
                                  Weapons::RotationConstraint& constraint) const;
    // For the vehicle's current environment. A mode outside CameraMode
    // throws std::out_of_range.
    bool TryGetRotationConstraint(const Weapons::IGunController& gunController, Weapons::CameraMode cameraMode,
                                  Weapons::RotationConstraint& constraint) const;
    // For a given environment: the aim compares the limits before and after
    // the vehicle changes environment.
    bool TryGetRotationConstraint(const Weapons::IGunController& gunController, Weapons::CameraMode cameraMode,
                                  Game::LevelEnvironmentType environmentType,
                                  Weapons::RotationConstraint& constraint) const;

    // The choice itself, from the gun's data and its slot (none when the gun
    // sits in no slot).
    static std::optional<Weapons::RotationConstraint> Choose(const Weapons::IGunData& gunData, const GunSlot* slot,
                                                            Weapons::CameraMode cameraMode, bool underwater);

private:
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    Weapons::PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
};

} // namespace Game::Player
