/*
 * Joins the rewards of a division and place, and registers the two lists under both their shipped
 * and their content-server names.
 */
#include "game/data/config/sections/events/RfgRewardConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

RfgRewardConfig::RewardList RfgRewardConfigDeserialized::GetRewards(int32_t divisionId,
                                                                    int32_t positionInLeaderboard) const {
    RfgRewardConfig::RewardList joined;
    // The whole list is scanned, since entries for the same division and place may stand apart.
    // Without a match the result is an empty list.
    for (const RfgRewardConfig& entry : RfgRewards) {
        if (entry.DivisionId == divisionId && entry.PositionInLeaderboard == positionInLeaderboard) {
            // The shared pointers are copied, not the rewards, so the joined list refers to the
            // same objects as the table.
            joined.insert(joined.end(), entry.GetRewards().begin(), entry.GetRewards().end());
        }
    }
    return joined;
}

void RfgRewardConfigDeserialized::Describe(kit::TypeBuilder<RfgRewardConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RfgRewardConfigDeserialized");
    // Shipped files use the Json key, while content-server files use the name in the attribute.
    type.Field("RfgRewards", &RfgRewardConfigDeserialized::RfgRewards)
        .Json("RfgRewards")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"rfg_reward_config"});
    type.Field("RfgDivisions", &RfgRewardConfigDeserialized::RfgDivisions)
        .Json("RfgDivisions")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"rfg_division_config"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
