#pragma once

#include "game/meta/shop/types/ShardRarity.h"

namespace Game::Meta::Shop {

// The shard kind of rewardable: besides its look it carries the rarity its
// designer gave it. The shard balances below the shop read it through this
// interface when they report a change.
class IShardRewardable {
public:
    virtual ~IShardRewardable() = default;
    virtual Game::Shop::ShardRarity ShardRarity() const = 0;

protected:
    IShardRewardable() = default;
    IShardRewardable(const IShardRewardable&) = default;
    IShardRewardable& operator=(const IShardRewardable&) = default;
};

} // namespace Game::Meta::Shop
