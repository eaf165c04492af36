/*
 * Presents a currency, which is itself the reward identity, so no separate id is stored.
 */
#pragma once

#include <string>

#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of one currency: its counters, buttons and flying icons.
class CurrencyRewardable final : public Rewardable {
public:
    // Stays at UpgradePoints until set. Inside the class the plain name means this member, so the
    // enum is written with Data::.
    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;

    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(CurrencyType); }
    bool ShowDoober() const override { return true; }
    bool ShowRewardCard() const override { return true; }

    static void Describe(kit::TypeBuilder<CurrencyRewardable>& type);
};

} // namespace Game::Meta::Shop
