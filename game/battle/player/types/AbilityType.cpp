/*
 * Ties the ability enum to its text names: the reflection table holds the pairs, and the name
 * lookup reads them back.
 */
#include "game/battle/player/types/AbilityType.h"

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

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

std::string AbilityTypeName(AbilityType type) {
    // The value goes through its own int32_t before widening to the uint64_t the lookup takes; Ram
    // is passed as 2.
    return kit::EnumOf<AbilityType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(type)));
}

} // namespace Game
