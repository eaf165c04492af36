#pragma once

#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// How every screen finds the look of a reward: the shipped list of
// rewardables answers it.
class IRewardableContainer {
public:
    virtual ~IRewardableContainer() = default;
    // The first rewardable that presents the identifier; none when no one does.
    virtual const IRewardable* GetByIdentifier(const RewardIdentifier& identifier) const = 0;

protected:
    IRewardableContainer() = default;
    IRewardableContainer(const IRewardableContainer&) = default;
    IRewardableContainer& operator=(const IRewardableContainer&) = default;
};

} // namespace Game::Meta::Shop
