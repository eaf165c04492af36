/*
 * Registers the two price types by name, so a card's "price_type" can be written as "Free" or
 * "Iap".
 */
#include "game/data/config/sections/offers/InfiniteOfferPriceType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<InfiniteOfferPriceType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferPriceType")
        .Values({{InfiniteOfferPriceType::Free, "Free"}, {InfiniteOfferPriceType::Iap, "Iap"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
