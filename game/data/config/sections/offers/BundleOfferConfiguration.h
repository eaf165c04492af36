#pragma once

#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/offers/BundleOfferConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The timed bundle offers, one of which is current at any time.
class BundleOfferConfiguration final
    : public RemoteConfig::DeserializedConfiguration<BundleOfferConfigDeserialized> {
public:
    // In their configured order.
    const std::vector<BundleOfferConfig>& GetOffers() { return GetDeserialized().Offers; }

    static void Describe(kit::TypeBuilder<BundleOfferConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
