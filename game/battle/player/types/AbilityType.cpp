#include "game/battle/player/types/AbilityType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<AbilityType>& e) {
    e.Name("Game.AbilityType");
    e.Values({{AbilityType::Unidentified, "Unidentified"},
              {AbilityType::SkipBombPlanes, "SkipBombPlanes"},
              {AbilityType::Ram, "Ram"},
              {AbilityType::Diving, "Diving"},
              {AbilityType::Charm, "Charm"},
              {AbilityType::RocketBarrage, "RocketBarrage"},
              {AbilityType::Zeppelin, "Zeppelin"}});
}

} // namespace Game
