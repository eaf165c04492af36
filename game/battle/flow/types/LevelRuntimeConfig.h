#pragma once

#include <cstdint>
#include <utility>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelIdentifier.h"

namespace Game {

// One level (one chunk of a mission) as it is played: the level design plus
// what the mission decided on top of it. This holds what the configuration
// reads of a run; the mission flow's builders and the level file's contents
// join it with the battle flow.
class LevelRuntimeConfig {
public:
    LevelRuntimeConfig() = default;
    explicit LevelRuntimeConfig(Game::LevelIdentifier levelIdentifier) : LevelIdentifier(std::move(levelIdentifier)) {}

    // The identifier the level was asked for (a missing level file plays
    // another file's contents under it).
    Game::LevelIdentifier LevelIdentifier;
    // The player level the chunk was built for.
    int32_t PlayerLevel = 0;
    // Index of this chunk in its mission.
    int32_t ChunkIndex = 0;
    // The level file's environment, copied when the level is read.
    LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;

    Game::LevelType LevelType() const { return LevelIdentifier.LevelType; }
    bool IsTutorial() const { return LevelType() == Game::LevelType::Tutorial; }
    // Neither a regular nor a tutorial level.
    bool IsBonusLevel() const { return LevelType() != Game::LevelType::Regular && !IsTutorial(); }
};

} // namespace Game
