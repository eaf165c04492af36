#pragma once

#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// Map fuel: a fixed picture.
class FuelOfferVariantUi final : public OfferVariantUi<FuelOfferVariantData> {
protected:
    void InitializeWith(const FuelOfferVariantData& data) override { static_cast<void>(data); }
};

} // namespace Game::Meta::Shop
