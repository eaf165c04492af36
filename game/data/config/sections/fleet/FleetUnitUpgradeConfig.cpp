/*
 * Makes upgrade levels that the config does not list and binds listed ones to their JSON keys. A
 * neutral level serves a unit with no levels at all, and an interpolated one fills the gap between
 * two listed levels. Both return a new record and leave their inputs unchanged, so keeping the
 * result is up to the caller.
 */
#include "game/data/config/sections/fleet/FleetUnitUpgradeConfig.h"

#include <cmath>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// t is not clamped here: 0 gives lower, 1 gives higher, and a value outside that range
// extrapolates.
float Lerp(float lower, float higher, float t) {
    return lower + (higher - lower) * t;
}

} // namespace

FleetUnitUpgradeConfig FleetUnitUpgradeConfig::CreateDefault(Game::Fleet::FleetUnitType unit, int32_t level) {
    FleetUnitUpgradeConfig config;
    config.UnitID = unit;
    config.UpgradeLevel = level;
    config.UpgradePrice = 0;
    // The members start at 0, which would wipe out the stats they multiply, so each factor has to
    // be set. For armour, which is added, a factor of 1 means one extra point: a base of 4 becomes
    // 5.
    config.HealthModifier = config.ArmorModifier = config.DamageModifier = config.AccuracyModifier = 1.0f;
    config.FirerateModifier = config.PowerModifier = config.RewardModifier = 1.0f;
    return config;
}

// level is only written into the record; nothing here checks that it agrees with t, so the caller
// must derive both from the same pair of levels.
FleetUnitUpgradeConfig FleetUnitUpgradeConfig::CreateInterpolated(int32_t level, const FleetUnitUpgradeConfig& lower,
                                                                  const FleetUnitUpgradeConfig& higher, float t) {
    FleetUnitUpgradeConfig config;
    config.UnitID = higher.UnitID;
    config.UpgradeLevel = level;
    // Both prices become float before the subtraction, so the difference cannot overflow int32_t;
    // float is exact only up to 16777216, so larger prices may be rounded. From 100 to 201 at t =
    // 0.5 the sum is 150.5, and floor makes it 150.
    config.UpgradePrice = static_cast<int32_t>(
        std::floor(static_cast<float>(lower.UpgradePrice) +
                   (static_cast<float>(higher.UpgradePrice) - static_cast<float>(lower.UpgradePrice)) * t));
    config.HealthModifier = Lerp(lower.HealthModifier, higher.HealthModifier, t);
    config.ArmorModifier = Lerp(lower.ArmorModifier, higher.ArmorModifier, t);
    config.DamageModifier = Lerp(lower.DamageModifier, higher.DamageModifier, t);
    config.AccuracyModifier = Lerp(lower.AccuracyModifier, higher.AccuracyModifier, t);
    config.FirerateModifier = Lerp(lower.FirerateModifier, higher.FirerateModifier, t);
    config.PowerModifier = Lerp(lower.PowerModifier, higher.PowerModifier, t);
    config.RewardModifier = Lerp(lower.RewardModifier, higher.RewardModifier, t);
    return config;
}

void FleetUnitUpgradeConfig::Describe(kit::TypeBuilder<FleetUnitUpgradeConfig>& type) {
    using Self = FleetUnitUpgradeConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetUnitUpgradeConfig");
    type.Field("UnitID", &Self::UnitID).Json("fleet_unit_id");
    type.Field("UpgradeLevel", &Self::UpgradeLevel).Json("upgrade_level");
    type.Field("UpgradePrice", &Self::UpgradePrice).Json("upgrade_price");
    type.Field("HealthModifier", &Self::HealthModifier).Json("health_modifier");
    type.Field("ArmorModifier", &Self::ArmorModifier).Json("armor_modifier");
    type.Field("DamageModifier", &Self::DamageModifier).Json("damage_modifier");
    type.Field("AccuracyModifier", &Self::AccuracyModifier).Json("accuracy_modifier");
    type.Field("FirerateModifier", &Self::FirerateModifier).Json("firerate_modifier");
    type.Field("PowerModifier", &Self::PowerModifier).Json("power_modifier");
    type.Field("RewardModifier", &Self::RewardModifier).Json("reward_modifier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
