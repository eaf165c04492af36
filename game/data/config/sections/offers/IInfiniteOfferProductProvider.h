#pragma once

#include <vector>

#include "game/data/config/sections/offers/OfferProductConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed form of an infinite offer's section: its card chain.
class IInfiniteOfferProductProvider {
public:
    virtual ~IInfiniteOfferProductProvider() = default;
    virtual const std::vector<OfferProductConfig>& GetProducts() const = 0;

protected:
    IInfiniteOfferProductProvider() = default;
    IInfiniteOfferProductProvider(const IInfiniteOfferProductProvider&) = default;
    IInfiniteOfferProductProvider& operator=(const IInfiniteOfferProductProvider&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
