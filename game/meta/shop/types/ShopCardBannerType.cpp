/*
 * Registers the shop card banners with the reflection layer by name; a banner added to the enum
 * needs its pair here.
 */
#include "game/meta/shop/types/ShopCardBannerType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<ShopCardBannerType>& e) {
    e.Name("Game.Meta.Shop.ShopCardBannerType")
        .Values({{ShopCardBannerType::None, "None"},
                 {ShopCardBannerType::BestValue, "BestValue"},
                 {ShopCardBannerType::Popular, "Popular"}});
}

} // namespace Game::Meta::Shop
