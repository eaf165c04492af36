/*
 * Registers the vehicle unlock section under its full type name and links it to its typed-data
 * base, adding no field of its own.
 */
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehicleUnlockConfiguration::Describe(kit::TypeBuilder<VehicleUnlockConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleUnlockConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<VehicleUnlockConfigurationDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
