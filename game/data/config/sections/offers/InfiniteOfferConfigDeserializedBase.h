#pragma once

#include <vector>

#include "game/data/config/sections/offers/IInfiniteOfferProductProvider.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The card chain of one infinite offer event; the content-server file
// replaces it with its "products".
class InfiniteOfferConfigDeserializedBase : public IInfiniteOfferProductProvider {
public:
    std::vector<OfferProductConfig> Products;

    const std::vector<OfferProductConfig>& GetProducts() const override { return Products; }

    static void Describe(kit::TypeBuilder<InfiniteOfferConfigDeserializedBase>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
