#pragma once

#include <vector>

#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/rewardlists/RewardListViewItem.h"

namespace Game::Meta::Shop {

// A product of several rewards, one item each; items beyond the rewards are
// hidden.
class MultiItemShopCard : public ShopCard {
public:
    std::vector<engine::Ref<RewardListViewItem>> _items;

    using ShopCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) override;
};

} // namespace Game::Meta::Shop
