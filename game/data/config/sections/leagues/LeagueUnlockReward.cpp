/*
 * Maps one unlock reward to JSON and tidies its reward list after each read.
 */
#include "game/data/config/sections/leagues/LeagueUnlockReward.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LeagueUnlockReward::Describe(kit::TypeBuilder<LeagueUnlockReward>& type) {
    // Drops null entries in place and keeps the order of the rest: [a, null, b] becomes [a, b].
    type.Name("Pellan.PellanKeltaIntegration.Load.LeagueUnlockReward")
        .OnAfterRead([](LeagueUnlockReward& reward) { std::erase(reward.Rewards, nullptr); });
    type.Field("LeagueIndex", &LeagueUnlockReward::LeagueIndex).Json("leagueIndex");
    type.Field("Rewards", &LeagueUnlockReward::Rewards).Json("rewards");
}

} // namespace Pellan::PellanKeltaIntegration::Load
