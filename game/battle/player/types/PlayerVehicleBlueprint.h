#pragma once

#include <string>

#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

namespace Game::Player {

// A player vehicle's blueprint, as far as the mission reads it so far: its id
// and its object data. The body it spawns, its stats and its reward face
// come with the vehicles.
class PlayerVehicleBlueprint {
public:
    std::string Identifier;
    PlayerVehicleBlueprintData ObjectData;
};

} // namespace Game::Player
