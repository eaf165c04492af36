#pragma once

#include <string>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of VehicleUnlockConfiguration, from the content-server file
// under "unlock_config_data". Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.VehicleUnlockConfigurationDeserialized".
class VehicleUnlockConfigurationDeserialized {
public:
    std::vector<VehicleUnlockConfigurationData> UnlockConfigurationData;

    // False (and no data) for an empty id or a vehicle without an entry.
    bool TryGetConfig(const std::string& vehicleId, const VehicleUnlockConfigurationData*& data) const;

    static void Describe(kit::TypeBuilder<VehicleUnlockConfigurationDeserialized>& type);

private:
    ConfigIdLookup<VehicleUnlockConfigurationData, &VehicleUnlockConfigurationData::VehicleId> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
