/*
 * Holds the base values of one warship type, which the factors of an upgrade level are later
 * applied to.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/shop/types/ShardRarity.h"
#include "game/modes/fleet/types/FleetUnitCategory.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A warship type at level 1.
class FleetUnitBaseStatsConfig {
public:
    // None doubles as the mark of an empty record: a lookup for a unit without stats returns one
    // with this value.
    Game::Fleet::FleetUnitType UnitType = Game::Fleet::FleetUnitType::None;
    Game::Fleet::FleetUnitCategory UnitCategory = Game::Fleet::FleetUnitCategory::None;
    Game::Shop::ShardRarity UnitRarity = Game::Shop::ShardRarity::Common;
    int32_t Health = 0;
    // The upgrade's armour factor is added to this, while the health, reward and power factors
    // multiply theirs.
    int32_t Armor = 0;
    int32_t Reward = 0;
    float Power = 0.0f;
    // Ids of its FleetWeaponConfig guns.
    std::vector<std::string> GunIds;
    int32_t ShardsUnlock = 0;

    static void Describe(kit::TypeBuilder<FleetUnitBaseStatsConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
