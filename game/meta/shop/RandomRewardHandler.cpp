#include "game/meta/shop/RandomRewardHandler.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/util/StandInLog.h"
#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

RandomRewardHandler::RewardList RandomRewardHandler::GetConcreteRewards(const RewardList& rewards) const {
    const bool anyRandom = std::any_of(rewards.begin(), rewards.end(), [](const std::shared_ptr<RewardData>& reward) {
        return reward && reward->RewardType() == RewardType::Random;
    });
    if (!anyRandom) {
        return rewards;
    }
    Core::StandInLog::Once("RandomRewardHandler",
                           "RandomRewardHandler is a stand-in: random rewards cannot be drawn until the draw tables "
                           "exist, and a grant holding one grants nothing",
                           true);
    throw std::runtime_error("RandomRewardHandler: a random reward cannot be drawn yet");
}

} // namespace Game::Meta::Shop
