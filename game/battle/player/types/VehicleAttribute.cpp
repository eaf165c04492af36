#include "game/battle/player/types/VehicleAttribute.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void VehicleAttribute::Describe(kit::TypeBuilder<VehicleAttribute>& type) {
    type.Name("Game.Player.VehicleAttribute").Abstract();
}

} // namespace Game::Player
