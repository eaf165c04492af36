#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// A draw from a random-reward table; the reward pipeline replaces it by a
// concrete reward from the named table.
class RandomReward final : public RewardData {
public:
    // The draw table's id.
    std::string RandomDrawId;

    RandomReward() = default;
    explicit RandomReward(int32_t amount) : RewardData(amount) {}
    RandomReward(std::string randomDrawId, int32_t amount);

    Shop::RewardType RewardType() const override { return Shop::RewardType::Random; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::NonConsumable; }
    bool IsValid() const override;
    void InitializeWithCombinedId(const std::string& id) override { RandomDrawId = id; }
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<RandomReward>(*this); }

    static void Describe(kit::TypeBuilder<RandomReward>& type);
};

} // namespace Game::Meta::Shop
