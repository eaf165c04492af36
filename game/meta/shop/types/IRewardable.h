#pragma once

#include <string>

#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// Something that is shown as a reward (a currency, a loot box, an ammunition
// kind, a vehicle): its pictures, its name on reward cards and the identity by
// which rewards name it. The card's localised title comes with the reward
// screens, which own the texts.
class IRewardable {
public:
    virtual ~IRewardable() = default;
    virtual const Shop::RewardsSprites& RewardsSprites() const = 0;
    virtual const std::string& RewardCardNameLocKey() const = 0;
    virtual Shop::RewardIdentifier RewardIdentifier() const = 0;
    virtual bool ShowDoober() const = 0;
    virtual bool ShowRewardCard() const = 0;

    virtual bool IsIdentifiedBy(const Shop::RewardIdentifier& identifier) const {
        return RewardIdentifier() == identifier;
    }
    // "x12,500": an x and the amount with thousands separators.
    virtual std::string GetRewardCardAmountText(const RewardData& reward) const;
    virtual const std::string& GetRewardCard() const { return RewardsSprites().RewardCardTemplate; }

protected:
    IRewardable() = default;
    IRewardable(const IRewardable&) = default;
    IRewardable& operator=(const IRewardable&) = default;
};

} // namespace Game::Meta::Shop
