/*
 * Registers the regular offer's section and links it to the base instantiated for its typed form,
 * which supplies Products.
 */
#include "game/data/config/sections/offers/InfiniteOfferConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void InfiniteOfferConfiguration::Describe(kit::TypeBuilder<InfiniteOfferConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfiguration").Base<InfiniteOfferConfigBase<InfiniteOfferConfigDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
