#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"

namespace Game {

// The level kinds' bit set; the configuration only carries it, so the
// declaration is enough here.

// Marks a configuration member that holds a level identifier, with the level
// kinds an authoring tool may offer for it. It rides on the member's entry in
// the type registry (`.Attribute(LevelSelectorAttribute())`), where a tool
// finds it with MemberInfo::GetAttribute; the game itself never reads it.
struct LevelSelectorAttribute {
    // Every kind a level can be: the six kinds' bits (its test holds it to
    // the kinds themselves).
    static constexpr Game::LevelType AllLevelTypes = static_cast<Game::LevelType>(0x3F);

    LevelSelectorAttribute() = default;
    explicit LevelSelectorAttribute(Game::LevelType levelType) : LevelType(levelType) {}

    // The kinds offered, a bit set.
    Game::LevelType LevelType = AllLevelTypes;
};

} // namespace Game
