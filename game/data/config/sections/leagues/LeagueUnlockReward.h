#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/meta/shop/types/RewardData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Granted when the player reaches the league of that index.
class LeagueUnlockReward {
public:
    int32_t LeagueIndex = 0;
    // A reward that named no kind was logged and read as nothing; it is left
    // out.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    static void Describe(kit::TypeBuilder<LeagueUnlockReward>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
