#pragma once

#include <vector>

#include "game/meta/shop/cards/IBundleOfferShopCard.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"

namespace Game::Meta::Shop {

// Several vehicles in one offer, a name each; it hides once all of them
// are owned.
class ShopVehicleFleetCard : public ShopVehicleCard, public IBundleOfferShopCard {
public:
    std::vector<engine::Ref<engine::Text>> _nameTexts;

    void SetupWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) override;
    Shop::BundleOfferType BundleOfferType() const override { return Shop::BundleOfferType::ThreeInOne; }
};

} // namespace Game::Meta::Shop
