/*
 * Gives the level kinds the names under which reflection knows them.
 */
#include "game/battle/flow/types/LevelType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<LevelType>& e) {
    // Flags fits the values, which are separate bits: Tutorial with BonusAirplane is 2 | 4 = 6,
    // which no single kind equals.
    e.Name("Game.LevelType").Flags();
    e.Values({{LevelType::Regular, "Regular"},
              {LevelType::Tutorial, "Tutorial"},
              {LevelType::BonusAirplane, "BonusAirplane"},
              {LevelType::BonusPlaneHunt, "BonusPlaneHunt"},
              {LevelType::BonusCargoHunt, "BonusCargoHunt"},
              {LevelType::BonusParatrooperHunt, "BonusParatrooperHunt"}});
}

} // namespace Game
