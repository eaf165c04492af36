/*
 * Registers the regular offer's typed form; the product list comes from the base type, so no field
 * is added here.
 */
#include "game/data/config/sections/offers/InfiniteOfferConfigDeserialized.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void InfiniteOfferConfigDeserialized::Describe(kit::TypeBuilder<InfiniteOfferConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfigDeserialized").Base<InfiniteOfferConfigDeserializedBase>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
