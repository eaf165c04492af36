/*
 * Declares the reward that gives a player vehicle, an id plus the amount kept in RewardData.
 * RewardUtil creates it for the Submarine kind, sets the amount, then passes the id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// A player vehicle (whatever its kind): owned once, so any amount is valid.
class VehicleReward final : public RewardData {
public:
    // The vehicle id.
    std::string Identifier;

    VehicleReward() = default;
    explicit VehicleReward(int32_t amount) : RewardData(amount) {}
    VehicleReward(std::string identifier, int32_t amount);

    // The kind keeps the name Submarine though the class says vehicle; GetRewardClass maps the one
    // to the other.
    Shop::RewardType RewardType() const override { return Shop::RewardType::Submarine; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::NonConsumable; }
    bool IsValid() const override;
    void InitializeWithCombinedId(const std::string& id) override { Identifier = id; }
    // Copies the full type, which a copy made through RewardData would cut down to the base.
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<VehicleReward>(*this); }

    static void Describe(kit::TypeBuilder<VehicleReward>& type);
};

} // namespace Game::Meta::Shop
