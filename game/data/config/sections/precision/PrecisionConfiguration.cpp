/*
 * Maps the precision section's own switches and ratios to JSON keys; the zones and markers come
 * through the DeserializedConfiguration base.
 */
#include "game/data/config/sections/precision/PrecisionConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PrecisionConfiguration::Describe(kit::TypeBuilder<PrecisionConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<PrecisionConfigDeserialized>>();
    type.Field("PrecisionHitActive", &PrecisionConfiguration::PrecisionHitActive).Json("PrecisionHitActive");
    type.Field("DamageRatio", &PrecisionConfiguration::DamageRatio).Json("DamageRatio");
    type.Field("DefaultPrecisionLength", &PrecisionConfiguration::DefaultPrecisionLength)
        .Json("DefaultPrecisionLength");
    type.Field("DamageMultiplierType", &PrecisionConfiguration::DamageMultiplierType).Json("DamageMultiplierType");
    // Read here as plain text. PrecisionConfigDeserialized names this key as the source of its
    // markers, so renaming it on one side alone would cut that link.
    type.Field("VisualConfigJson", &PrecisionConfiguration::VisualConfigJson).Json("VisualConfigJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
