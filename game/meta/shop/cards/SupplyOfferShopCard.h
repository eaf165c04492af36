/*
 * Takes its card behaviour from MultiItemShopCard and adds only the Supply answer for callers that
 * use the IBundleOfferShopCard interface.
 */
#pragma once

#include "game/meta/shop/cards/IBundleOfferShopCard.h"
#include "game/meta/shop/cards/MultiItemShopCard.h"

namespace Game::Meta::Shop {

// The supply bundle's card.
class SupplyOfferShopCard : public MultiItemShopCard, public IBundleOfferShopCard {
public:
    Shop::BundleOfferType BundleOfferType() const override { return Shop::BundleOfferType::Supply; }
};

} // namespace Game::Meta::Shop
