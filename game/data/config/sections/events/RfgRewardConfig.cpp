/*
 * Binds one reward entry to its JSON keys and tidies its list after reading.
 */
#include "game/data/config/sections/events/RfgRewardConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RfgRewardConfig::Describe(kit::TypeBuilder<RfgRewardConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RfgRewardConfig").OnAfterRead([](RfgRewardConfig& config) {
        // Rewards that could not be read are left as null pointers; removing them here lets users
        // of GetRewards follow each pointer unchecked.
        std::erase(config._rewards, nullptr);
    });
    type.Field("DivisionId", &RfgRewardConfig::DivisionId).Json("division_id");
    type.Field("PositionInLeaderboard", &RfgRewardConfig::PositionInLeaderboard).Json("position_in_leaderboard");
    type.Field("_rewards", &RfgRewardConfig::_rewards, kit::MemberAccess::Private).Json("rewards");
    // Registered without a JSON key, unlike the three fields above.
    type.Field("RewardCount", &RfgRewardConfig::RewardCount);
}

} // namespace Pellan::PellanKeltaIntegration::Load
