#include "game/battle/player/types/PlayerVehicleBlueprint.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void PlayerVehicleBlueprint::Describe(kit::TypeBuilder<PlayerVehicleBlueprint>& type) {
    using C = PlayerVehicleBlueprint;
    type.Name("Game.Player.PlayerVehicleBlueprint");
    type.Json("PlayerVehicleType", &C::_playerVehicleType);
    type.Json("ObjectData", static_cast<PlayerVehicleBlueprintData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<VehicleStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Player
