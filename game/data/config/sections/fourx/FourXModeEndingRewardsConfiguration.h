#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/shop/types/RewardData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// What completing the 4X map gives.
class FourXModeEndingRewardsConfiguration {
public:
    // Rewards that do not read are left out.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;
    // A vehicle made accessible by completing the map.
    std::string UnlockAccessVehicleId;
    // A profile avatar given for it.
    std::string AvatarId;

    // A copy of the reward list (the rewards themselves are shared).
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> GetRewards() const { return Rewards; }

    static void Describe(kit::TypeBuilder<FourXModeEndingRewardsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
