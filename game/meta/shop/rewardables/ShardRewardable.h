#pragma once

#include <string>

#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/IShardRewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShardRarity.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of one kind of shard: its flag, its rarity and a reward card by
// rarity; no flying icons.
class ShardRewardable final : public Rewardable, public IShardRewardable {
public:
    // The shard id.
    std::string Identifier;
    // The flag sprite of the shard's nation.
    std::string Flag;

    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(Shop::RewardType::Shard, Identifier); }
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return true; }
    Game::Shop::ShardRarity ShardRarity() const override { return _shardRarity; }
    void SetShardRarity(Game::Shop::ShardRarity rarity) { _shardRarity = rarity; }

    // The shipped card template of the shard's rarity: a fleet unit's
    // configured rarity, else the look's own. Without the shipped card
    // container, the look's own template.
    const std::string& GetRewardCard() const override;
    // The rarity the card is chosen by.
    Game::Shop::ShardRarity GetCardRarity() const;

    static void Describe(kit::TypeBuilder<ShardRewardable>& type);

private:
    Game::Shop::ShardRarity _shardRarity = Game::Shop::ShardRarity::Common;
};

} // namespace Game::Meta::Shop
