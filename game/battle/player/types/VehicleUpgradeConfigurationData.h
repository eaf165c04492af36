/*
 * Ties a vehicle id to its upgrade types and levels as plain public data, with no checks on
 * construction.
 */
#pragma once

#include <string>
#include <vector>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/VehicleLevelData.h"

namespace Game::Player {

// One vehicle's upgrade types (without repeats) and its levels in purchase
// order.
class VehicleUpgradeConfigurationData {
public:
    VehicleUpgradeConfigurationData() = default;
    VehicleUpgradeConfigurationData(std::string vehicleId,
                                    std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> upgradeTypes,
                                    std::vector<VehicleLevelData> levelData)
        : VehicleId(std::move(vehicleId)), UpgradeTypes(std::move(upgradeTypes)), LevelData(std::move(levelData)) {}

    std::string VehicleId;
    // Order matters: with two types here, a level's IncrementCounts of {2, 0} grants two levels of
    // the first and none of the second.
    std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> UpgradeTypes;
    std::vector<VehicleLevelData> LevelData;

    static void Describe(kit::TypeBuilder<VehicleUpgradeConfigurationData>& type);
};

} // namespace Game::Player
