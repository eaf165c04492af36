#pragma once

#include <vector>

#include "game/data/config/sections/offers/BundleOfferConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of BundleOfferConfiguration: the offers in their order.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.BundleOfferConfigDeserialized";
// the content-server file replaces "offers".
class BundleOfferConfigDeserialized {
public:
    std::vector<BundleOfferConfig> Offers;

    static void Describe(kit::TypeBuilder<BundleOfferConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
