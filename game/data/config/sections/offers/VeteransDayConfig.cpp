/*
 * Registers VeteransDayConfig with the reflection layer under its name and base only; it adds no
 * field, so any values come from InfiniteOfferConfigBase.
 */
#include "game/data/config/sections/offers/VeteransDayConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VeteransDayConfig::Describe(kit::TypeBuilder<VeteransDayConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VeteransDayConfig").Base<InfiniteOfferConfigBase<VeteransDayConfigDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
