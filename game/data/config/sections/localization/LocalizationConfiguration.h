#pragma once

#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/localization/LocaConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether the language follows the device, and which languages are allowed.
class LocalizationConfiguration final : public RemoteConfig::DeserializedConfiguration<LocaConfigDeserialized> {
public:
    bool LocalizationEnabled = true;
    // JSON array of language codes, e.g. ["EN","DE"]; empty keeps the shipped list.
    std::string AllowedLocalesJson;

    static void Describe(kit::TypeBuilder<LocalizationConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
