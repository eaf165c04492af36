/*
 * Ties a leaderboard reward to its JSON keys and drops the null entries from its reward list after
 * reading.
 */
#include "game/data/config/sections/leagues/LeagueLeaderboardReward.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LeagueLeaderboardReward::Describe(kit::TypeBuilder<LeagueLeaderboardReward>& type) {
    // Code that walks Rewards after a read can use each pointer without a null check. The list may
    // end up empty, and the entry itself still stays.
    type.Name("Pellan.PellanKeltaIntegration.Load.LeagueLeaderboardReward")
        .OnAfterRead([](LeagueLeaderboardReward& reward) { std::erase(reward.Rewards, nullptr); });
    type.Field("Id", &LeagueLeaderboardReward::Id).Json("id");
    type.Field("Position", &LeagueLeaderboardReward::Position).Json("position");
    type.Field("Rewards", &LeagueLeaderboardReward::Rewards).Json("rewards");
}

} // namespace Pellan::PellanKeltaIntegration::Load
