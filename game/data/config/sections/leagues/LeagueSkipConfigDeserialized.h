#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/types/RewardData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of LeagueSkipConfig: what the skip grants. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.LeagueSkipConfigDeserialized";
// the A/B text RewardsJson replaces it. Read the rewards through
// LeagueSkipConfig::GetRewards, which leaves out what did not read.
class LeagueSkipConfigDeserialized {
public:
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    static void Describe(kit::TypeBuilder<LeagueSkipConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
