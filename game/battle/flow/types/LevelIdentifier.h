#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/battle/flow/types/LevelType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {

// How a level design is named and found: its level file is "Levels/" +
// FileName. Stored in configuration as {"design_id", "level_type"}.
struct LevelIdentifier {
    int32_t DesignId = 0;
    // Zero (no kind) in the empty identifier.
    Game::LevelType LevelType = static_cast<Game::LevelType>(0);

    LevelIdentifier() = default;
    LevelIdentifier(int32_t designId, Game::LevelType levelType) : DesignId(designId), LevelType(levelType) {}

    // "Level_17", "BonusLevel_3"; kinds without files of their own give
    // "None_<id>".
    std::string FileName() const;
    static std::string_view GetLevelPrefix(Game::LevelType levelType);

    // Both fields zero.
    bool IsEmpty() const { return DesignId == 0 && static_cast<int32_t>(LevelType) == 0; }

    // Two identifiers name the same level when they name the same file, so
    // every kind without files of its own is one kind here.
    friend bool operator==(const LevelIdentifier& a, const LevelIdentifier& b) { return a.FileName() == b.FileName(); }

    static void Describe(kit::TypeBuilder<LevelIdentifier>& type);
};

} // namespace Game
