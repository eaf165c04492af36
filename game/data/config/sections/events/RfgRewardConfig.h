#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/meta/shop/types/RewardData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The rewards of one finishing place of the race for glory, in one division
// (0 outside prestige mode).
class RfgRewardConfig {
public:
    using RewardList = std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>>;

    int32_t DivisionId = 0;
    // 1-based finishing place.
    int32_t PositionInLeaderboard = 0;
    // Not written.
    int32_t RewardCount = 0;

    RfgRewardConfig() = default;
    RfgRewardConfig(int32_t divisionId, int32_t position, RewardList rewards)
        : DivisionId(divisionId), PositionInLeaderboard(position), _rewards(std::move(rewards)) {}

    // Rewards that did not read are left out.
    const RewardList& GetRewards() const { return _rewards; }

    static void Describe(kit::TypeBuilder<RfgRewardConfig>& type);

private:
    RewardList _rewards;
};

} // namespace Pellan::PellanKeltaIntegration::Load
