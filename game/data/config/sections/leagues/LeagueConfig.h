#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One league of the leaderboard competition: its length, its leaderboard's
// size and segments, how far a mission moves the player in each segment, the
// fleet factors, the tick-down that slowly loses places, the win streak and
// the ids of the leaderboard rewards it pays.
class LeagueConfig {
public:
    int32_t Id = 0;
    // Read by nothing; carried so the files round-trip.
    int32_t PriorityOrder = 0;
    int32_t Days = 0;
    int32_t Hours = 0;
    // Places on the leaderboard; positions stay within 1 to this.
    int32_t PlayerCount = 0;
    // A position in the top this percent of PlayerCount is the top segment;
    // below it and within StayingPerc the middle one; the rest the low one.
    int32_t PromotionPerc = 0;
    int32_t StayingPerc = 0;
    // Bounds of the random move after a mission, per segment.
    int32_t TopMoveUp = 0;
    int32_t TopMoveDown = 0;
    int32_t MidMoveUp = 0;
    int32_t MidMoveDown = 0;
    int32_t LowMoveUp = 0;
    int32_t LowMoveDown = 0;
    // Read by nothing; carried.
    int32_t TopBoostUp = 0;
    int32_t TopBoostDown = 0;
    int32_t MidBoostUp = 0;
    int32_t MidBoostDown = 0;
    int32_t LowBoostUp = 0;
    int32_t LowBoostDown = 0;
    // Factors on the move after a won fleet battle (0 counts as 1), a lost
    // fleet attack and a lost fleet defence.
    float FleetWinModifier = 0.0f;
    float FleetLoseModifier = 0.0f;
    float FleetDefenseLoseModifier = 0.0f;
    // Read by nothing; carried.
    float PromoteChance = 0.0f;
    float PromoteChanceRVBoost = 0.0f;
    // Per tick-down step: the chance that the position worsens, by between
    // TickDownMin (inclusive) and TickDownMax (exclusive) places; one pass
    // loses at most TickDownCap.
    float TickDownChance = 0.0f;
    int32_t TickDownMax = 0;
    int32_t TickDownMin = 0;
    int32_t TickDownCap = 0;
    // Won missions in a row that earn StreakBonusUp on the move-up bound.
    int32_t StreakSize = 0;
    int32_t StreakBonusUp = 0;

    // The "leaderboardRewards" text split at every ",", empty ids kept in
    // their places (no ids for an empty text); split on the first call and
    // kept.
    const std::vector<std::string>& GetLeaderboardRewardIds() const;

    static void Describe(kit::TypeBuilder<LeagueConfig>& type);

private:
    std::string _leaderboardRewardsString;
    mutable std::optional<std::vector<std::string>> _leaderboardRewardIds;
};

} // namespace Pellan::PellanKeltaIntegration::Load
