/*
 * Describes the ad section to reflection and JSON, and renders its two values as one line of text.
 */
#include "game/data/config/switches/MRECInactivityAdsConfig.h"

#include "kit/dotnet/NumberFormat.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace RemoteConfig {

std::string MRECInactivityAdsConfig::ToString() const {
    // The flag is spelled out by hand as True or False, and the duration appears under the label
    // ShowDelay rather than its field name.
    return std::string("IsEnabled = ") + (IsEnabled ? "True" : "False") +
           ", ShowDelay = " + kit::NumberFormat::Format(InactityScreenMrecDuration);
}

void MRECInactivityAdsConfig::Describe(kit::TypeBuilder<MRECInactivityAdsConfig>& type) {
    type.Name("RemoteConfig.MRECInactivityAdsConfig");
    type.Field("IsEnabled", &MRECInactivityAdsConfig::IsEnabled).Json("IsEnabled");
    type.Field("InactityScreenMrecDuration", &MRECInactivityAdsConfig::InactityScreenMrecDuration)
        .Json("InactityScreenMrecDuration");
}

} // namespace RemoteConfig
