#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/OtherRewardType.h"
#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// A reward that is none of the other kinds (extra torpedoes).
class OtherReward final : public RewardData {
public:
    Shop::OtherRewardType OtherRewardType = Shop::OtherRewardType::None;

    OtherReward() = default;
    explicit OtherReward(int32_t amount) : RewardData(amount) {}
    OtherReward(Shop::OtherRewardType otherRewardType, int32_t amount)
        : RewardData(amount), OtherRewardType(otherRewardType) {}

    Shop::RewardType RewardType() const override { return Shop::RewardType::Other; }
    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(OtherRewardType); }
    PurchaseProductType ProductType() const override { return PurchaseProductType::NonConsumable; }
    // Only extra torpedoes need an amount.
    bool IsValid() const override {
        return OtherRewardType != Shop::OtherRewardType::AdditionalTorpedoes || Amount > 0;
    }
    // A kind's name in any letter case, or its number; anything else throws
    // std::invalid_argument "OtherRewardType type <id> not found".
    void InitializeWithCombinedId(const std::string& id) override;
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<OtherReward>(*this); }

    static void Describe(kit::TypeBuilder<OtherReward>& type);
};

} // namespace Game::Meta::Shop
