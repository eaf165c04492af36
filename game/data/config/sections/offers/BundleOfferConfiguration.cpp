/*
 * Registers the section under its full type name and links it to the deserializing base through
 * which GetOffers reaches the typed list.
 */
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BundleOfferConfiguration::Describe(kit::TypeBuilder<BundleOfferConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BundleOfferConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<BundleOfferConfigDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
