#pragma once

#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/weapons/types/BlueprintObjectBase.h"

namespace Game::Player {

// The player's vehicle body in a mission. What it does there comes with the
// vehicle; until then it is a pooled blueprint object that holds its data and
// reads its health points through the stat system.
class PlayerVehicle : public Weapons::BlueprintObjectBase<PlayerVehicleBlueprintData> {
protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Player
