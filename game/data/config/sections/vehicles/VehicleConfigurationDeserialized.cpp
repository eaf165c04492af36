/*
 * Finds vehicles by id in the typed list and describes how that list is filled.
 */
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"

#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool VehicleConfigurationDeserialized::TryGetConfigData(const std::string& id,
                                                        const VehicleConfigurationData*& data) const {
    // The result is assigned on a miss too, so a pointer reused from an earlier lookup ends up
    // null instead of still naming the earlier vehicle.
    data = _lookup.Find(VehicleConfigurations, id);
    return data != nullptr;
}

void VehicleConfigurationDeserialized::Describe(kit::TypeBuilder<VehicleConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleConfigurationDeserialized");
    // The attribute names the VehicleConfiguration field whose text can replace this list.
    type.Field("VehicleConfigurations", &VehicleConfigurationDeserialized::VehicleConfigurations)
        .Json("VehicleConfigurations")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"VehicleConfigurationDataJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
