#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelIdentifier.h"

namespace Game {

// The level reads the next-mission handlers share: every read goes through
// the engine's level container with the shipped unit-model table and the
// seeded fallback for a missing file, so a missing level plays another
// file's contents under the identifier asked for.
class MissionLevelReader {
public:
    // A new runtime record of the level; none (logged by the container) only
    // when no file can stand in or the file is damaged.
    static std::shared_ptr<LevelRuntimeConfig> Read(const LevelIdentifier& identifier);
    // A new runtime record of a level file outside the shipped levels (the
    // test levels), played under `identifier`; none, with one logged error,
    // when the file cannot be read or is no level. No other file stands in.
    static std::shared_ptr<LevelRuntimeConfig> ReadFile(const LevelIdentifier& identifier,
                                                        const std::filesystem::path& file);
    // The first mission's record: tutorial design `designId`, damage on, no
    // torpedo counting.
    static std::shared_ptr<LevelRuntimeConfig> TutorialRecord(int32_t designId);
};

} // namespace Game
