/*
 * Registers the typed part of the veterans' day offer by name and base; it declares no field
 * beyond those of InfiniteOfferConfigDeserializedBase.
 */
#include "game/data/config/sections/offers/VeteransDayConfigDeserialized.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VeteransDayConfigDeserialized::Describe(kit::TypeBuilder<VeteransDayConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VeteransDayConfigDeserialized").Base<InfiniteOfferConfigDeserializedBase>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
