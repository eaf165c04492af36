#pragma once

#include <cstdint>
#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/leagues/LeaguesConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The switches and timings every league shares, and (typed) the leagues with
// their leaderboard dynamics and rewards.
class LeaguesConfig final : public RemoteConfig::DeserializedConfiguration<LeaguesConfigDeserialized> {
public:
    bool LeaguesActivated = true;
    // The player level at which leagues unlock.
    int32_t LeagueActivationLevel = 5;
    // Reaching the top of the leaderboard promotes right after the mission.
    bool IsPromoteOnTopEnabled = true;
    // Seconds per tick-down step; 0 or less switches tick-down off.
    float TickDownRateSeconds = 600.0f;
    // A win less than this long after the previous position update continues
    // the streak.
    float WinStreakSeconds = 600.0f;
    bool IsDemoteEnabled = false;
    // Leagues stand in for ranks in the menus and unlock texts.
    bool IsFused = true;
    int32_t RewardMultiplier = 2;
    bool IsPromoteOnlyOnTop = true;

    int32_t LeagueCount();
    // Throws std::out_of_range, naming the index and the count, for an index
    // outside the list.
    const LeagueConfig& GetLeagueAt(int32_t index);
    // The first reward of that id; null for none.
    const LeagueLeaderboardReward* GetLeaderboardRewardById(const std::string& id);
    // The first unlock reward of that league; null for none.
    const LeagueUnlockReward* GetUnlockReward(int32_t leagueIndex);

    static void Describe(kit::TypeBuilder<LeaguesConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
