#pragma once

#include <cstdint>

namespace Game::Meta::Shop {

enum class BundleOfferType : int32_t { None = 0, ThreeInOne = 1, Balao = 2, Supply = 3 };

// A card that can show the timed bundle offer of its type.
class IBundleOfferShopCard {
public:
    virtual ~IBundleOfferShopCard() = default;
    virtual Shop::BundleOfferType BundleOfferType() const = 0;
};

} // namespace Game::Meta::Shop
