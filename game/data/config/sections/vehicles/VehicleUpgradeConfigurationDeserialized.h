#pragma once

#include <cstdint>
#include <string>

#include "game/battle/player/types/VehicleUpgradeConfigurationDataContainer.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of VehicleUpgradeConfiguration: the per-vehicle upgrade
// types and levels, from the content-server file under
// "vehicle_upgrade_data". Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.VehicleUpgradeConfigurationDeserialized".
class VehicleUpgradeConfigurationDeserialized {
public:
    Game::Player::VehicleUpgradeConfigurationDataContainer VehicleUpgradeData;

    bool TryGetConfigurationData(const std::string& vehicleId,
                                 const Game::Player::VehicleUpgradeConfigurationData*& data) const {
        return VehicleUpgradeData.TryGetConfigurationData(vehicleId, data);
    }
    uint32_t GetMaximumQualityLevel(const std::string& vehicleId) const {
        return VehicleUpgradeData.GetMaximumQualityLevel(vehicleId);
    }

    static void Describe(kit::TypeBuilder<VehicleUpgradeConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
