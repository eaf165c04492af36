/*
 * Maps a pack as the product mapping plus one field, keyed by the same "pack_type" that makes the
 * converter choose this class.
 */
#include "game/data/config/sections/store/IAPPackConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void IAPPackConfig::Describe(kit::TypeBuilder<IAPPackConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.IAPPackConfig").Base<IAPProductConfig>();
    type.Field("PackType", &IAPPackConfig::PackType).Json(PackTypeKey);
}

} // namespace Pellan::PellanKeltaIntegration::Load
