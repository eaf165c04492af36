#pragma once

#include "game/data/config/sections/offers/BundleOfferType.h"

namespace Game::Meta::Shop {

// A card that can show the timed bundle offer of its type.
class IBundleOfferShopCard {
public:
    virtual ~IBundleOfferShopCard() = default;
    virtual Shop::BundleOfferType BundleOfferType() const = 0;
};

} // namespace Game::Meta::Shop
