/*
 * Describes the object that wraps the purchase list, so that the list is read from its
 * "config_data" key and not from the top of the file.
 */
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDataContainer.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehiclePurchaseConfigurationDataContainer::Describe(
    kit::TypeBuilder<VehiclePurchaseConfigurationDataContainer>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehiclePurchaseConfigurationDataContainer");
    type.Field("ConfigData", &VehiclePurchaseConfigurationDataContainer::ConfigData).Json("config_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
