#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/modes/fleet/types/FleetUnitCategory.h"
#include "game/modes/fleet/types/FleetUnitType.h"

namespace Game::Fleet {

// A warship's stats for one battle: its type's base stats with its upgrade
// level applied.
struct FleetUnitStat {
    FleetUnitType UnitType = FleetUnitType::None;
    FleetUnitCategory UnitCategory = FleetUnitCategory::None;
    std::vector<std::string> WeaponGroupIds;
    int32_t Health = 0;
    int32_t Armor = 0;
    float Power = 0.0f;
    int32_t Reward = 0;
    int32_t Level = 0;
    float DamageModifier = 1.0f;
    float AccuracyModifier = 1.0f;
    float FirerateModifier = 1.0f;
};

} // namespace Game::Fleet
