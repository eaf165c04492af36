#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Player {

bool PlayerVehicleBlueprintData::UpdateData(const Weapons::IBlueprintObjectData& overrideData) {
    return dynamic_cast<const PlayerVehicleBlueprintData*>(&overrideData) != nullptr;
}

void PlayerVehicleBlueprintData::Describe(kit::TypeBuilder<PlayerVehicleBlueprintData>& type) {
    type.Name("Game.Player.PlayerVehicleBlueprintData");
}

} // namespace Game::Player
