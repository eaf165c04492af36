#pragma once

#include <string>

#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of one loot box. A box is opened on its own screen, so no icons fly for it.
class LootBoxRewardable final : public Rewardable {
public:
    // The loot box id ("ammo-small").
    std::string Identifier;
    // Templates of the opening box and of its shop card.
    std::string LootBoxView;
    std::string ShopCard;
    std::string NotificationKey;

    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(Shop::RewardType::LootBox, Identifier); }
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return true; }

    static void Describe(kit::TypeBuilder<LootBoxRewardable>& type);
};

} // namespace Game::Meta::Shop
