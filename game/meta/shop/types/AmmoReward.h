/*
 * Pairs an ammunition id with the amount kept in the base class, and answers for its type, product
 * kind and validity through the base's virtual methods.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// Rounds of one ammunition.
class AmmoReward final : public RewardData {
public:
    // The ammunition id.
    std::string Identifier;

    AmmoReward() = default;
    // Identifier stays empty until InitializeWithCombinedId or a direct assignment fills it.
    explicit AmmoReward(int32_t amount) : RewardData(amount) {}
    AmmoReward(std::string identifier, int32_t amount);

    Shop::RewardType RewardType() const override { return Shop::RewardType::Ammo; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::Consumable; }
    bool IsValid() const override;
    // Takes the id whole, without parsing or checking it, and leaves Amount as it was.
    void InitializeWithCombinedId(const std::string& id) override { Identifier = id; }
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<AmmoReward>(*this); }

    static void Describe(kit::TypeBuilder<AmmoReward>& type);
};

} // namespace Game::Meta::Shop
