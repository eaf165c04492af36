/*
 * Switches the banner on for a type other than None and turns on the matching ribbon, with the
 * other one off.
 */
#include "game/meta/shop/cards/ShopCardBanner.h"

#include "engine/scene/GameObject.h"

namespace Game::Meta::Shop {

void ShopCardBanner::Show(ShopCardBannerType type) {
    gameObject()->SetActive(type != ShopCardBannerType::None);
    if (_bestValue) {
        _bestValue->SetActive(type == ShopCardBannerType::BestValue);
    }
    if (_popular) {
        _popular->SetActive(type == ShopCardBannerType::Popular);
    }
}

} // namespace Game::Meta::Shop
