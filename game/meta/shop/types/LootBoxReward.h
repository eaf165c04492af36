#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// Loot boxes of one kind. Configuration names the ammunition boxes by size
// alone ("Small"), other boxes by their full id ("event-chest"); the id the
// rest of the game uses is the normalised one (Identifier()).
class LootBoxReward final : public RewardData {
public:
    // The id as configured, kept unchanged (written back as it was read).
    std::string RawIdentifier;

    LootBoxReward() = default;
    explicit LootBoxReward(int32_t amount) : RewardData(amount) {}
    LootBoxReward(std::string rawIdentifier, int32_t amount);
    // Throws std::invalid_argument "Trying to create LootboxReward with invalid
    // identifier" unless the identifier is a LootBox one with a non-blank text.
    LootBoxReward(const Shop::RewardIdentifier& identifier, int32_t amount);

    // An id with a "-" as it is; any other becomes "ammo-" + its lower-case
    // form ("Small" -> "ammo-small").
    std::string Identifier() const;
    static std::string GetIdentifier(const std::string& rawIdentifier);

    // The ammunition boxes.
    static Shop::RewardIdentifier AmmoSmall() {
        return Shop::RewardIdentifier(Shop::RewardType::LootBox, "ammo-small");
    }
    static Shop::RewardIdentifier AmmoMedium() {
        return Shop::RewardIdentifier(Shop::RewardType::LootBox, "ammo-medium");
    }
    static Shop::RewardIdentifier AmmoBig() { return Shop::RewardIdentifier(Shop::RewardType::LootBox, "ammo-big"); }

    Shop::RewardType RewardType() const override { return Shop::RewardType::LootBox; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::Consumable; }
    bool IsValid() const override { return Amount > 0; }
    void InitializeWithCombinedId(const std::string& id) override { RawIdentifier = id; }
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<LootBoxReward>(*this); }

    static void Describe(kit::TypeBuilder<LootBoxReward>& type);
};

} // namespace Game::Meta::Shop
