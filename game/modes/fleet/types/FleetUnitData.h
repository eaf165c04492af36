#pragma once

#include <cstdint>

#include "game/modes/fleet/types/FleetUnitType.h"

namespace Game::Fleet {

// One warship the player owns: its type and how far it has been raised.
struct FleetUnitData {
    FleetUnitType UnitUnitType = FleetUnitType::None;
    int32_t UpgradeLevel = 0;
    int32_t QualityLevel = 0;
};

} // namespace Game::Fleet
