#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void PlayerVehicleBlueprintData::Describe(kit::TypeBuilder<PlayerVehicleBlueprintData>& type) {
    type.Name("Game.Player.PlayerVehicleBlueprintData");
}

} // namespace Game::Player
