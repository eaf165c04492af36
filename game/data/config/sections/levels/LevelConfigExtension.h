#pragma once

#include <cstdint>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/BonusLevelType.h"

namespace Pellan::PellanKeltaIntegration::Load {

class LevelsConfiguration;
struct LevelConfigCaches;

// The questions the game asks of LevelsConfiguration. The torpedo counts and
// the hard levels are cached with the configuration they were built from,
// on the first question about it: the configuration manager hands out one
// per run, so the lookups stay for the run and a reload of the game (which
// brings a new configuration) builds them again.
class LevelConfigExtension {
public:
    static constexpr int32_t DefaultTorpedoCount = 12;

    // The count at the design id's first position in the level order; 12 for
    // ids of 0 or below, ids not in the order, or an order and counts of
    // different lengths.
    static int32_t GetTorpedoCountForLevel(const LevelsConfiguration& config, int32_t designId);
    // The count for a 1-based level index; -1 for an index past the lists.
    // Lists of different lengths are reported again on every call.
    static int32_t GetTorpedoCountByLevelIndex(const LevelsConfiguration& config, int32_t levelIndex);
    // Entries of the level order + 1.
    static int32_t GetMaxLevelIndex(const LevelsConfiguration& config);
    // The regular level played at a player level. Past the end of the order
    // a design is drawn from the second entry on, seeded with the player
    // level, so a level always plays the same design.
    static Game::LevelIdentifier GetLevelIdentifierForPlayerLevel(const LevelsConfiguration& config,
                                                                  int32_t playerLevel);
    // The level of a bonus mission: the hunts play design `bonusIndex`, the
    // airplane bonus levels design `bonusIndex` + 1 (a random one of 1 to 6
    // from 7 on).
    static Game::LevelIdentifier GetBonusConfigInfo(int32_t bonusIndex, BonusLevelType type);
    static bool IsHardLevel(const LevelsConfiguration& config, int32_t designId);

private:
    static LevelConfigCaches& Caches(const LevelsConfiguration& config);
    static void TryCreatingCache(const LevelsConfiguration& config);
};

} // namespace Pellan::PellanKeltaIntegration::Load
