#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The data part of a player vehicle's blueprint, as the vehicle
// configuration carries it ("vehicle_data") to replace the shipped data of
// an enabled vehicle at start-up. Its one JSON member, the vehicle's
// attribute list ("attributes"), arrives with the vehicle attributes; until
// then the record reads as empty and a configured attribute list is skipped.
class PlayerVehicleBlueprintData final : public Weapons::IBlueprintObjectData {
public:
    // Takes the override's attribute list when it has one (none yet), and
    // answers true for any vehicle data.
    bool UpdateData(const Weapons::IBlueprintObjectData& overrideData) override;

    static void Describe(kit::TypeBuilder<PlayerVehicleBlueprintData>& type);
};

} // namespace Game::Player
