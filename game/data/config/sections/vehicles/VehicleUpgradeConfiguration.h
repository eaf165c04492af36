#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The vehicle level and quality feature: per-vehicle upgrades bought one
// vehicle level at a time.
class VehicleUpgradeConfiguration final
    : public RemoteConfig::DeserializedConfiguration<VehicleUpgradeConfigurationDeserialized> {
public:
    bool IsActive = false;

    static void Describe(kit::TypeBuilder<VehicleUpgradeConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
