#pragma once

#include <vector>

#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The content-server file's object around the purchase list ("config_data").
class VehiclePurchaseConfigurationDataContainer {
public:
    std::vector<VehiclePurchaseConfigurationData> ConfigData;

    static void Describe(kit::TypeBuilder<VehiclePurchaseConfigurationDataContainer>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
