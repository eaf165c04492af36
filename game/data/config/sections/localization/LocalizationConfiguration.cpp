/*
 * Registers the localization settings on top of the base that ties them to LocaConfigDeserialized.
 */
#include "game/data/config/sections/localization/LocalizationConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LocalizationConfiguration::Describe(kit::TypeBuilder<LocalizationConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LocalizationConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<LocaConfigDeserialized>>();
    type.Field("LocalizationEnabled", &LocalizationConfiguration::LocalizationEnabled).Json("LocalizationEnabled");
    // LocaConfigDeserialized names this field in the attribute on its AllowedLocales, so the
    // registered name must stay equal to the text there.
    type.Field("AllowedLocalesJson", &LocalizationConfiguration::AllowedLocalesJson).Json("AllowedLocalesJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
