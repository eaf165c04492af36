/*
 * Answers questions about guns and changes blueprint data by identifier, by passing each call on
 * to the handler that holds that kind of blueprint. All constructors end in the one that takes
 * five handlers. An identifier that a handler doesn't know makes the call return false and changes
 * no blueprint.
 */
#include "game/battle/weapons/blueprints/Arsenal.h"

#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

// The ownership and projectile handlers are optional and kept as pointers that may be null; the
// gun, ammunition and vehicle handlers are required and bound as references.
Arsenal::Arsenal(kit::DiContainer& container)
    : Arsenal(container.TryResolve<Weapons::OwnershipHandler>(), container.Resolve<Weapons::GunHandler>(),
              container.TryResolve<Weapons::ProjectileHandler>(), container.Resolve<Weapons::AmmoHandler>(),
              container.Resolve<Weapons::VehicleHandler>()) {}

Arsenal::Arsenal(Weapons::GunHandler& gunHandler, Weapons::AmmoHandler& ammoHandler,
                 Weapons::VehicleHandler& vehicleHandler)
    : Arsenal(nullptr, gunHandler, nullptr, ammoHandler, vehicleHandler) {}

Arsenal::Arsenal(Weapons::OwnershipHandler* ownershipHandler, Weapons::GunHandler& gunHandler,
                 Weapons::ProjectileHandler* projectileHandler, Weapons::AmmoHandler& ammoHandler,
                 Weapons::VehicleHandler& vehicleHandler)
    : _gunHandler(gunHandler), _ammoHandler(ammoHandler), _vehicleHandler(vehicleHandler),
      _projectileHandler(projectileHandler), _ownershipHandler(ownershipHandler) {}

bool Arsenal::TryGetAvailableAmmunitionTypes(const std::string& gunId, std::vector<std::string>& ammoIds) const {
    // Cleared before the lookup, so an unknown gun leaves the list empty instead of holding an
    // earlier result. True with an empty list means that the gun exists but names no ammunition.
    ammoIds.clear();
    GunBlueprint* gun = nullptr;
    if (!_gunHandler.TryGetBlueprint(gunId, gun)) {
        return false;
    }
    for (const std::shared_ptr<AmmoBlueprint>& ammo : gun->ObjectData().AvailableAmmunitionTypes) {
        // Empty slots are skipped, so the result can be shorter than the gun's own list.
        if (ammo) {
            ammoIds.push_back(ammo->Identifier());
        }
    }
    return true;
}

bool Arsenal::TryOverrideAmmoData(const std::string& ammoId, const AmmoBlueprintData& overrideData) {
    AmmoBlueprint* ammo = nullptr;
    if (!_ammoHandler.TryGetBlueprint(ammoId, ammo)) {
        return false;
    }
    // The override also makes the blueprint resolve its projectiles again at the next use.
    ammo->OverrideObjectData(overrideData);
    return true;
}

bool Arsenal::TryOverrideVehicleData(const std::string& vehicleId,
                                     const Player::PlayerVehicleBlueprintData& overrideData) {
    Player::PlayerVehicleBlueprint* vehicle = nullptr;
    if (!_vehicleHandler.TryGetBlueprint(vehicleId, vehicle)) {
        return false;
    }
    vehicle->OverrideObjectData(overrideData);
    return true;
}

} // namespace Game::Weapons
