/*
 * Declares the reward for shards, an id plus the amount kept in RewardData. RewardUtil creates it
 * empty, sets the amount and then hands it the id text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// Shards of one fleet unit.
class ShardReward final : public RewardData {
public:
    // The shard id.
    std::string ShardId;

    ShardReward() = default;
    explicit ShardReward(int32_t amount) : RewardData(amount) {}
    ShardReward(std::string shardId, int32_t amount);

    Shop::RewardType RewardType() const override { return Shop::RewardType::Shard; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::NonConsumable; }
    bool IsValid() const override;
    // Takes the text as it stands, even empty; a blank id shows up later, through IsValid.
    void InitializeWithCombinedId(const std::string& id) override { ShardId = id; }
    // Copies id and amount, so AggregateRewards can change the copy alone.
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<ShardReward>(*this); }

    static void Describe(kit::TypeBuilder<ShardReward>& type);
};

} // namespace Game::Meta::Shop
