/*
 * Gives the stat enum its reflected type name and its value a text name.
 */
#include "game/battle/player/types/VehicleStatType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Player {

void Describe(kit::EnumBuilder<VehicleStatType>& e) {
    e.Name("Game.Player.VehicleStatType");
    e.Values({{VehicleStatType::HealthPoints, "HealthPoints"}});
}

} // namespace Game::Player
