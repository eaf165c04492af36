#pragma once

#include <cstdint>
#include <string>

#include "game/online/neighbours/MissionProgressType.h"

namespace Game::Online {

// The whole mission, as far as the analytics reads it; the battle flow's own
// record replaces this one.
struct MissionConfig {
    int32_t PlayerLevel = 0;
    Online::MissionProgressType MissionProgressType = Online::MissionProgressType::Regular;
    // The identifier of the mission's player vehicle.
    std::string VehicleIdentifier;
};

} // namespace Game::Online
