#pragma once

#include <cstddef>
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
    // Reads a level file's name back: "BonusParatrooperLevel_12" is (12,
    // BonusParatrooperHunt). A prefix that names no files ("None" included)
    // throws std::out_of_range; a missing or non-numeric design throws
    // std::invalid_argument.
    explicit LevelIdentifier(std::string_view fileName);

    // "Level_17", "BonusLevel_3"; kinds without files of their own give
    // "None_<id>".
    std::string FileName() const;
    static std::string_view GetLevelPrefix(Game::LevelType levelType);

    // Both fields zero.
    bool IsEmpty() const { return DesignId == 0 && static_cast<int32_t>(LevelType) == 0; }

    // Two identifiers name the same level when they name the same file, so
    // every kind without files of its own is one kind here.
    friend bool operator==(const LevelIdentifier& a, const LevelIdentifier& b) { return a.FileName() == b.FileName(); }

    // As a map key an identifier is its two fields, so (8, BonusPlaneHunt)
    // and (8, 3) are two keys although == calls them equal. std::hash is not
    // specialised on purpose: it would disagree with ==.
    struct KeyHash {
        size_t operator()(const LevelIdentifier& id) const;
    };
    struct KeyEqual {
        bool operator()(const LevelIdentifier& a, const LevelIdentifier& b) const {
            return a.DesignId == b.DesignId && a.LevelType == b.LevelType;
        }
    };

    static void Describe(kit::TypeBuilder<LevelIdentifier>& type);
};

} // namespace Game
