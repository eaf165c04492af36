#pragma once

#include <cstdint>

#include "game/battle/flow/types/LevelType.h"

namespace Game {

// Marks a configuration member that holds a level identifier, with the level
// kinds an authoring tool may offer for it. It rides on the member's entry in
// the type registry (`.Attribute(LevelSelectorAttribute())`), where a tool
// finds it with MemberInfo::GetAttribute; the game itself never reads it.
struct LevelSelectorAttribute {
    // Every kind a level can be.
    static constexpr Game::LevelType AllLevelTypes = static_cast<Game::LevelType>(
        static_cast<int32_t>(Game::LevelType::Regular) | static_cast<int32_t>(Game::LevelType::Tutorial) |
        static_cast<int32_t>(Game::LevelType::BonusAirplane) | static_cast<int32_t>(Game::LevelType::BonusPlaneHunt) |
        static_cast<int32_t>(Game::LevelType::BonusCargoHunt) |
        static_cast<int32_t>(Game::LevelType::BonusParatrooperHunt));

    LevelSelectorAttribute() = default;
    explicit LevelSelectorAttribute(Game::LevelType levelType) : LevelType(levelType) {}

    // The kinds offered, a bit set.
    Game::LevelType LevelType = AllLevelTypes;
};

} // namespace Game
