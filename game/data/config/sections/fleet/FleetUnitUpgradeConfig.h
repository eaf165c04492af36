#pragma once

#include <cstdint>

#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One upgrade level of one warship type: the price of reaching it and the
// factors on the type's base stats.
class FleetUnitUpgradeConfig {
public:
    Game::Fleet::FleetUnitType UnitID = Game::Fleet::FleetUnitType::None;
    int32_t UpgradeLevel = 0;
    int32_t UpgradePrice = 0;
    float HealthModifier = 0.0f;
    // Added to the base armour, not multiplied.
    float ArmorModifier = 0.0f;
    float DamageModifier = 0.0f;
    float AccuracyModifier = 0.0f;
    // Reload times are divided by it.
    float FirerateModifier = 0.0f;
    float PowerModifier = 0.0f;
    float RewardModifier = 0.0f;

    // Price 0, every factor 1.
    static FleetUnitUpgradeConfig CreateDefault(Game::Fleet::FleetUnitType unit, int32_t level);
    // The unit of `higher`, the price floored, every factor linear by t.
    static FleetUnitUpgradeConfig CreateInterpolated(int32_t level, const FleetUnitUpgradeConfig& lower,
                                                     const FleetUnitUpgradeConfig& higher, float t);

    static void Describe(kit::TypeBuilder<FleetUnitUpgradeConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
