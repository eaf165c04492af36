#pragma once

#include <vector>

#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// An infinite offer event's configuration section: which event it is and its
// card chain, in place order (places 1, 2, 3 ...; the last product is the
// final card).
class IInfiniteOfferConfig {
public:
    virtual ~IInfiniteOfferConfig() = default;
    virtual Game::Shop::InfiniteOffersEventType EventType() const = 0;
    virtual const std::vector<OfferProductConfig>& Products() = 0;

protected:
    IInfiniteOfferConfig() = default;
    IInfiniteOfferConfig(const IInfiniteOfferConfig&) = default;
    IInfiniteOfferConfig& operator=(const IInfiniteOfferConfig&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
