#include "game/data/config/sections/events/SharpShooterConfigDeserialized.h"

#include <algorithm>
#include <numeric>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

float SharpShooterConfigDeserialized::GetRewardPercentage(int32_t position) const {
    if (!_rewardsByPosition) {
        std::vector<size_t> order(Rewards.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return Rewards[a].Position < Rewards[b].Position; });
        _rewardsByPosition = std::move(order);
    }
    for (const size_t index : *_rewardsByPosition) {
        if (index < Rewards.size() && Rewards[index].Position >= position) {
            return Rewards[index].RewardPercentage;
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
