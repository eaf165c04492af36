#pragma once

#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/leagues/LeagueConfig.h"
#include "game/data/config/sections/leagues/LeagueLeaderboardReward.h"
#include "game/data/config/sections/leagues/LeagueUnlockReward.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of LeaguesConfig: the leagues in order (a league's index is
// its place in the list), the leaderboard rewards they pay and the rewards of
// reaching a league. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.LeaguesConfigDeserialized"; the
// content-server file replaces the lists under "leagues",
// "leaderboard_rewards" and "unlock_rewards".
class LeaguesConfigDeserialized {
public:
    std::vector<LeagueConfig> Leagues;
    std::vector<LeagueLeaderboardReward> LeaderboardRewards;
    std::vector<LeagueUnlockReward> UnlockRewards;

    // The first reward of that id; null for none.
    const LeagueLeaderboardReward* GetLeaderboardRewardById(const std::string& id) const;

    static void Describe(kit::TypeBuilder<LeaguesConfigDeserialized>& type);

private:
    ConfigIdLookup<LeagueLeaderboardReward, &LeagueLeaderboardReward::Id> _rewardsById;
};

} // namespace Pellan::PellanKeltaIntegration::Load
