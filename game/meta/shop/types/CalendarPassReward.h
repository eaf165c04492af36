/*
 * Ties a pass id to an amount and presents the two as a reward that counts as a non-consumable
 * product.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

// A pass of the reward calendar.
class CalendarPassReward final : public RewardData {
public:
    // The pass id.
    std::string Identifier;

    CalendarPassReward() = default;
    // Sets the amount only; Identifier is empty until it is filled in afterwards.
    explicit CalendarPassReward(int32_t amount) : RewardData(amount) {}
    CalendarPassReward(std::string identifier, int32_t amount);

    Shop::RewardType RewardType() const override { return Shop::RewardType::CalendarPass; }
    Shop::RewardIdentifier RewardIdentifier() const override;
    PurchaseProductType ProductType() const override { return PurchaseProductType::NonConsumable; }
    bool IsValid() const override;
    // Replaces the whole id, with no check of its text.
    void InitializeWithCombinedId(const std::string& id) override { Identifier = id; }
    // Goes through the copy constructor, so the clone has its own id string and later changes to
    // it do not reach this reward.
    std::shared_ptr<RewardData> Clone() const override { return std::make_shared<CalendarPassReward>(*this); }

    static void Describe(kit::TypeBuilder<CalendarPassReward>& type);
};

} // namespace Game::Meta::Shop
