#pragma once

#include <string>
#include <vector>

#include "game/battle/weapons/types/IArsenal.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

class AmmoHandler;
class GunHandler;
class OwnershipHandler;
class ProjectileHandler;
class VehicleHandler;

// The blueprint handlers together, for the rest of the game. The
// projectile handler and the ownership records join them with the
// projectiles. A gun, an ammunition or a vehicle no handler has is a false
// answer to every question of IArsenal.
class Arsenal final : public IArsenal {
public:
    // The handlers of the container.
    explicit Arsenal(kit::DiContainer& container);
    Arsenal(Weapons::GunHandler& gunHandler, Weapons::AmmoHandler& ammoHandler,
            Weapons::VehicleHandler& vehicleHandler);
    // The mission's arsenal also has the projectiles and the ownership
    // records; the project's, made before any mission, has neither (null).
    Arsenal(Weapons::OwnershipHandler* ownershipHandler, Weapons::GunHandler& gunHandler,
            Weapons::ProjectileHandler* projectileHandler, Weapons::AmmoHandler& ammoHandler,
            Weapons::VehicleHandler& vehicleHandler);

    Weapons::GunHandler& GunHandler() const { return _gunHandler; }
    Weapons::AmmoHandler& AmmoHandler() const { return _ammoHandler; }
    Weapons::VehicleHandler& VehicleHandler() const { return _vehicleHandler; }
    Weapons::ProjectileHandler* ProjectileHandler() const { return _projectileHandler; }

    bool TryGetAvailableAmmunitionTypes(const std::string& gunId, std::vector<std::string>& ammoIds) const override;
    bool TryOverrideAmmoData(const std::string& ammoId, const AmmoBlueprintData& overrideData) override;
    bool TryOverrideVehicleData(const std::string& vehicleId,
                                const Player::PlayerVehicleBlueprintData& overrideData) override;

private:
    Weapons::GunHandler& _gunHandler;
    Weapons::AmmoHandler& _ammoHandler;
    Weapons::VehicleHandler& _vehicleHandler;
    Weapons::ProjectileHandler* _projectileHandler = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
};

} // namespace Game::Weapons
