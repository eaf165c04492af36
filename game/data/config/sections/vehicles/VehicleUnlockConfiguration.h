#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How each vehicle unlocks: regularly, by access, from an infinite offer or
// from the reward calendar. No A/B values of its own.
class VehicleUnlockConfiguration final
    : public RemoteConfig::DeserializedConfiguration<VehicleUnlockConfigurationDeserialized> {
public:
    static void Describe(kit::TypeBuilder<VehicleUnlockConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
