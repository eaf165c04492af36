/*
 * Maps the three league lists to JSON and finds leaderboard rewards by id. Each list has two
 * names, the key in its own record and the key in the content-server file, and the two differ in
 * spelling.
 */
#include "game/data/config/sections/leagues/LeaguesConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const LeagueLeaderboardReward* LeaguesConfigDeserialized::GetLeaderboardRewardById(const std::string& id) const {
    return _rewardsById.Find(LeaderboardRewards, id);
}

void LeaguesConfigDeserialized::Describe(kit::TypeBuilder<LeaguesConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LeaguesConfigDeserialized");
    // Order matters in this list: moving an entry renumbers the leagues, and each LeagueIndex in
    // UnlockRewards then means another league.
    type.Field("Leagues", &LeaguesConfigDeserialized::Leagues)
        .Json("Leagues")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"leagues"});
    type.Field("LeaderboardRewards", &LeaguesConfigDeserialized::LeaderboardRewards)
        .Json("LeaderboardRewards")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"leaderboard_rewards"});
    type.Field("UnlockRewards", &LeaguesConfigDeserialized::UnlockRewards)
        .Json("UnlockRewards")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"unlock_rewards"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
