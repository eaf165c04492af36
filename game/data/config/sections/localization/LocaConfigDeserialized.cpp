/*
 * Registers the list of allowed locales for reflection and JSON.
 */
#include "game/data/config/sections/localization/LocaConfigDeserialized.h"

#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LocaConfigDeserialized::Describe(kit::TypeBuilder<LocaConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LocaConfigDeserialized");
    // The attribute refers to its source by text: "AllowedLocalesJson" is the name
    // LocalizationConfiguration registers for its string field, so the two must be renamed
    // together.
    type.Field("AllowedLocales", &LocaConfigDeserialized::AllowedLocales)
        .Json("AllowedLocales")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"AllowedLocalesJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
