#pragma once

#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which guns exist and are switched on, and when each unlocks.
class WeaponConfiguration final : public RemoteConfig::DeserializedConfiguration<WeaponConfigurationDeserialized> {
public:
    // JSON text of the gun list; empty keeps the shipped list.
    std::string WeaponConfigurationDataJson;

    static void Describe(kit::TypeBuilder<WeaponConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
