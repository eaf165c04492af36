/*
 * Finds a vehicle's purchase entry by id and describes where the entries come from.
 */
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool VehiclePurchaseConfigurationDeserialized::TryGetConfigData(const std::string& vehicleId,
                                                                const VehiclePurchaseConfigurationData*& data) const {
    // The list sits one level down, inside the container. A miss writes null to data.
    data = _lookup.Find(ConfigDataContainer.ConfigData, vehicleId);
    return data != nullptr;
}

void VehiclePurchaseConfigurationDeserialized::Describe(
    kit::TypeBuilder<VehiclePurchaseConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehiclePurchaseConfigurationDeserialized");
    // The attribute's key is the one the served file uses at its top level; the shipped file uses
    // the member's own name, "ConfigDataContainer".
    type.Field("ConfigDataContainer", &VehiclePurchaseConfigurationDeserialized::ConfigDataContainer)
        .Json("ConfigDataContainer")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"config_data_container"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
