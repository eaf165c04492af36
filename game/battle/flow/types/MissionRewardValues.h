#pragma once

#include <cstdint>

namespace Game {

// The configured numbers a mission's rewards are worked out from
// (MissionResultConfiguration and MetaGameConfiguration), handed to the
// mission records by whoever reads the configuration: the records are
// vocabulary and read none (MissionRewardSections reads them).
struct MissionRewardValues {
    // Upgrade points per precision hit.
    int32_t RewardForPrecisionHit = 0;
    // Gold hammers per upgrade point.
    float RewardGoldMultiplier = 0.0f;
    // Upgrade points per torpedo left, where the level counts them.
    int32_t TorpedoBonus = 0;
    // Rank points for completing a level, before the multiplier.
    int32_t XpLevelComplete = 0;
};

} // namespace Game
