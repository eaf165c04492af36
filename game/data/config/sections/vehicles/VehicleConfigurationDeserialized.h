#pragma once

#include <string>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of VehicleConfiguration: the player's vehicles, in order.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.VehicleConfigurationDeserialized";
// the A/B text VehicleConfigurationDataJson replaces the list.
class VehicleConfigurationDeserialized {
public:
    std::vector<VehicleConfigurationData> VehicleConfigurations;

    // False (and no data) for an empty id or a vehicle the list does not hold.
    bool TryGetConfigData(const std::string& id, const VehicleConfigurationData*& data) const;

    static void Describe(kit::TypeBuilder<VehicleConfigurationDeserialized>& type);

private:
    ConfigIdLookup<VehicleConfigurationData, &VehicleConfigurationData::VehicleType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
