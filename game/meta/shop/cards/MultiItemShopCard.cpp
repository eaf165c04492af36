/*
 * Fills a fixed row of reward items from a product, after the base card has set up price, click
 * and banner.
 */
#include "game/meta/shop/cards/MultiItemShopCard.h"

#include "engine/scene/GameObject.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/rewardlists/RewardListViewItem.h"

namespace Game::Meta::Shop {

void MultiItemShopCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) {
    ShopCard::Initialize(purchases, std::move(product));
    if (!Product) {
        return;
    }
    const auto& rewards = Product->AllRewards();
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i]) {
            continue;
        }
        // With three items and two rewards, i = 2 gives false and hides the last item.
        const bool shown = i < rewards.size();
        _items[i]->gameObject()->SetActive(shown);
        if (shown) {
            _items[i]->Initialize(rewards[i]);
        }
    }
}

} // namespace Game::Meta::Shop
