#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/shop/types/RewardData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// What a leaderboard position pays at the end of a league; a league names
// the ids of the rewards it pays.
class LeagueLeaderboardReward {
public:
    std::string Id;
    int32_t Position = 0;
    // A reward that named no kind was logged and read as nothing; it is left
    // out.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    static void Describe(kit::TypeBuilder<LeagueLeaderboardReward>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
