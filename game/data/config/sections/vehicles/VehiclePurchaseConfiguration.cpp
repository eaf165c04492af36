/*
 * Registers the vehicle purchase section, which adds no fields and takes its content from the
 * deserialized base.
 */
#include "game/data/config/sections/vehicles/VehiclePurchaseConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehiclePurchaseConfiguration::Describe(kit::TypeBuilder<VehiclePurchaseConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehiclePurchaseConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<VehiclePurchaseConfigurationDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
