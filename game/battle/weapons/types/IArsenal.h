#pragma once

#include <string>
#include <vector>

#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// What the player data and the configuration ask of the game's blueprints:
// which ammunition a gun can load, and the remote overrides of ammunition
// and vehicle data. The Arsenal of the project container answers; while it
// has no blueprints, every answer is false.
class IArsenal {
public:
    virtual ~IArsenal() = default;

    // The identifiers of the ammunition the gun blueprint `gunId` can load,
    // in its order, into `ammoIds`; false (and `ammoIds` left empty) when no
    // gun blueprint has that identifier.
    virtual bool TryGetAvailableAmmunitionTypes(const std::string& gunId, std::vector<std::string>& ammoIds) const = 0;
    // Merges the data into the ammunition (vehicle) blueprint of that
    // identifier (the blueprint's OverrideObjectData); false when there is
    // none.
    virtual bool TryOverrideAmmoData(const std::string& ammoId, const AmmoBlueprintData& overrideData) = 0;
    virtual bool TryOverrideVehicleData(const std::string& vehicleId,
                                        const Player::PlayerVehicleBlueprintData& overrideData) = 0;

protected:
    IArsenal() = default;
    IArsenal(const IArsenal&) = default;
    IArsenal& operator=(const IArsenal&) = default;
};

} // namespace Game::Weapons
