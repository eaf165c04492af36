/*
 * Finds a vehicle's unlock record by id and ties the record list to its JSON key and its
 * content-server key.
 */
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool VehicleUnlockConfigurationDeserialized::TryGetConfig(const std::string& vehicleId,
                                                          const VehicleUnlockConfigurationData*& data) const {
    // The result is stored in data even on a miss, so a pointer the caller held there before
    // becomes null. Callers may reuse one variable for several ids without seeing an old record.
    data = _lookup.Find(UnlockConfigurationData, vehicleId);
    return data != nullptr;
}

void VehicleUnlockConfigurationDeserialized::Describe(kit::TypeBuilder<VehicleUnlockConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleUnlockConfigurationDeserialized");
    type.Field("UnlockConfigurationData", &VehicleUnlockConfigurationDeserialized::UnlockConfigurationData)
        .Json("UnlockConfigurationData")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"unlock_config_data"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
