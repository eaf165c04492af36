#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// An amount of one currency.
class CurrencyReward final : public RewardData {
public:
    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;

    CurrencyReward() = default;
    explicit CurrencyReward(int32_t amount) : RewardData(amount) {}
    CurrencyReward(Data::CurrencyType currencyType, int32_t amount) : RewardData(amount), CurrencyType(currencyType) {}

    Shop::RewardType RewardType() const override { return Shop::RewardType::Currency; }
    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(CurrencyType); }
    PurchaseProductType ProductType() const override { return PurchaseProductType::Consumable; }
    bool IsValid() const override { return Amount > 0; }
    // A currency's name in any letter case, or its number; anything else
    // throws std::invalid_argument "Currency type <id> not found".
    void InitializeWithCombinedId(const std::string& id) override;
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<CurrencyReward>(*this); }

    static void Describe(kit::TypeBuilder<CurrencyReward>& type);
};

} // namespace Game::Meta::Shop
