#pragma once

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

// The player vehicles' blueprints of the blueprint list.
class VehicleHandler final : public BlueprintHandlerBase<Player::PlayerVehicleBlueprint> {
public:
    // From the container's blueprint list.
    explicit VehicleHandler(kit::DiContainer& container);
    explicit VehicleHandler(const BlueprintContainer& blueprints) : BlueprintHandlerBase(blueprints) {}
};

} // namespace Game::Weapons
