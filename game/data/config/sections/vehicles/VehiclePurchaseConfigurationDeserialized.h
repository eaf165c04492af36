#pragma once

#include <string>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDataContainer.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of VehiclePurchaseConfiguration, from the content-server
// file under "config_data_container". Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.VehiclePurchaseConfigurationDeserialized".
class VehiclePurchaseConfigurationDeserialized {
public:
    VehiclePurchaseConfigurationDataContainer ConfigDataContainer;

    // False (and no data) for an empty id or a vehicle without an entry.
    bool TryGetConfigData(const std::string& vehicleId, const VehiclePurchaseConfigurationData*& data) const;

    static void Describe(kit::TypeBuilder<VehiclePurchaseConfigurationDeserialized>& type);

private:
    ConfigIdLookup<VehiclePurchaseConfigurationData, &VehiclePurchaseConfigurationData::VehicleId> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
