/*
 * Looks up a final position's reward share and registers the three event tables, each under a JSON
 * key and a separate content-server name.
 */
#include "game/data/config/sections/events/SharpShooterConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

float SharpShooterConfigDeserialized::GetRewardPercentage(int32_t position) const {
    for (const SharpShooterReward& reward : Rewards) {
        // Position is the last place of a bracket. With brackets ending at 1, 3 and 10, position 2
        // takes the share of 3 and position 11 gets 0. List order matters: were 10 listed before
        // 3, position 2 would take the share of 10.
        if (reward.Position >= position) {
            return reward.RewardPercentage;
        }
    }
    return 0.0f;
}

void SharpShooterConfigDeserialized::Describe(kit::TypeBuilder<SharpShooterConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.SharpShooterConfigDeserialized");
    type.Field("BotBehaviours", &SharpShooterConfigDeserialized::BotBehaviours)
        .Json("BotBehaviours")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"bot_behaviours"});
    type.Field("Rewards", &SharpShooterConfigDeserialized::Rewards)
        .Json("Rewards")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"rewards"});
    type.Field("Tiers", &SharpShooterConfigDeserialized::Tiers)
        .Json("Tiers")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"tiers"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
