#pragma once

#include <string>
#include <utility>

#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"

namespace Game::Player {

class PlayerVehicle;
class VehicleStatData;

// The blueprint of one of the player's vehicles, named by its vehicle id
// ("VIISubmarine"). It lives below the weapons because the arsenal's
// vehicle handler holds it beside the gun and ammunition blueprints.
class PlayerVehicleBlueprint
    : public Weapons::ObjectBlueprintBase<PlayerVehicle, PlayerVehicleBlueprintData, VehicleStatData> {
public:
    explicit PlayerVehicleBlueprint(std::string identifier, PlayerVehicleBlueprintData objectData = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData)) {}

    Weapons::BlueprintType Type() const final { return Weapons::BlueprintType::PlayerVehicle; }

protected:
    // The spawned body reads its data when it is spawned.
    void OnObjectDataUpdated() override {}
};

} // namespace Game::Player
