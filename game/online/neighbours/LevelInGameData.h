#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backends/publisher/IPublisherAnalytics.h"

namespace Game::Online {

// What happened in one chunk of a mission, as far as the analytics reads it.
// The battle flow's own record (which counts the kills and computes the
// chunk's upgrade points from the configuration) replaces this one.
struct LevelInGameData {
    bool IsLevelSuccess = false;
    int32_t PerfectHitCount = 0;
    int32_t RewardedTorpedoCount = 0;
    float AverageShotGap = 0.0f;
    bool IsMachineGunUsed = false;
    int32_t TorpedoesLeft = 0;
    std::vector<std::pair<std::string, int32_t>> AbilityTypesUsed;
    std::vector<std::pair<std::string, float>> AbilityTypeFillRatios;
    // The difficulty multipliers applied to the chunk, each in its own type.
    std::vector<std::pair<std::string, backends::AnalyticsValue>> DifficultyParameters;
    // Computed by the battle flow; carried here.
    int32_t UpgradePoints = 0;

    int32_t GetUpgradePoints() const { return UpgradePoints; }
};

} // namespace Game::Online
