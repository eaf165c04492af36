/*
 * Registers the vehicle section for reflection on top of the base that holds its typed list.
 */
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehicleConfiguration::Describe(kit::TypeBuilder<VehicleConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<VehicleConfigurationDeserialized>>();
    // VehicleConfigurationDeserialized names this field in its provider attribute, so a rename has
    // to be made in both places.
    type.Field("VehicleConfigurationDataJson", &VehicleConfiguration::VehicleConfigurationDataJson)
        .Json("VehicleConfigurationDataJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
