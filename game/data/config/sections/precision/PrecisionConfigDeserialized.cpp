/*
 * Ties each field of the typed precision data to its JSON key and to the source that can replace
 * it.
 */
#include "game/data/config/sections/precision/PrecisionConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PrecisionConfigDeserialized::Describe(kit::TypeBuilder<PrecisionConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionConfigDeserialized");
    type.Field("UnitZoneConfigs", &PrecisionConfigDeserialized::UnitZoneConfigs)
        .Json("UnitZoneConfigs")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"zone_config"});
    // The markers are replaced from a text field of the section, not from a content-server file;
    // the attribute's string must stay equal to the key under which PrecisionConfiguration
    // registers VisualConfigJson.
    type.Field("VisualConfiguration", &PrecisionConfigDeserialized::VisualConfiguration)
        .Json("VisualConfiguration")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"VisualConfigJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
