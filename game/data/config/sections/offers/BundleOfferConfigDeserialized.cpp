/*
 * Registers the bundle offer list for reflection and ties its one field to two JSON keys: the
 * first for the shipped text, the second for the content-server file.
 */
#include "game/data/config/sections/offers/BundleOfferConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BundleOfferConfigDeserialized::Describe(kit::TypeBuilder<BundleOfferConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BundleOfferConfigDeserialized");
    type.Field("Offers", &BundleOfferConfigDeserialized::Offers)
        .Json("offers")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"offers"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
