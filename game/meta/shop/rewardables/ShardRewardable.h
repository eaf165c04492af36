#pragma once

#include <string>

#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of one kind of shard: a card, no flying icons.
class ShardRewardable final : public Rewardable {
public:
    // The shard id.
    std::string Identifier;

    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(Shop::RewardType::Shard, Identifier); }
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return true; }

    static void Describe(kit::TypeBuilder<ShardRewardable>& type);
};

} // namespace Game::Meta::Shop
