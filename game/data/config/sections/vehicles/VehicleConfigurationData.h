#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One player vehicle as the configuration switches it.
class VehicleConfigurationData {
public:
    // The vehicle's blueprint id.
    std::string VehicleType;
    // Replaces the blueprint's data at start-up when the vehicle is enabled.
    std::optional<Game::Player::PlayerVehicleBlueprintData> VehicleData;
    bool Enabled = false;
    // A premium vehicle is reached by its unlock type (the vehicle unlock
    // section); any other enabled one is accessible.
    bool IsPremium = false;
    // The armory may offer the vehicle for upgrade points.
    bool SellInArmory = false;
    // Carried in the format; nothing reads it.
    int32_t PointsPrice = 0;
    // The gun blueprint ids the vehicle carries, in order.
    std::vector<std::string> EnabledGuns;

    static void Describe(kit::TypeBuilder<VehicleConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
