/*
 * Registers the environment bit set for reflection; the names given here are the ones
 * LevelRuntimeConfig prints in its analytics string.
 */
#include "game/battle/flow/types/LevelEnvironmentType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<LevelEnvironmentType>& e) {
    e.Name("Game.LevelEnvironmentType").Flags();
    e.Values({{LevelEnvironmentType::Regular, "Regular"},
              {LevelEnvironmentType::Underwater, "Underwater"},
              {LevelEnvironmentType::NightVision, "NightVision"}});
}

} // namespace Game
