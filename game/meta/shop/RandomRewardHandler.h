#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// Turns the random rewards of a list into concrete ones. Until the draw
// tables exist it draws nothing: a list without random rewards comes back as
// a new list of the same rewards, and a list with one fails (std::runtime_error,
// said once per engine that this is a stand-in), so the grant that asked
// writes nothing.
class RandomRewardHandler {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    RewardList GetConcreteRewards(const RewardList& rewards) const;
};

} // namespace Game::Meta::Shop
