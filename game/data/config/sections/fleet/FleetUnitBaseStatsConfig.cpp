/*
 * Binds the base stats of a warship type to their JSON keys, so that the config reader can fill a
 * record without code of its own for this type.
 */
#include "game/data/config/sections/fleet/FleetUnitBaseStatsConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The keys do not follow the member names: fleet_unit_class fills UnitCategory, for example. A key
// must match the config file exactly; a record may leave keys out, and those members keep the
// defaults from the header.
void FleetUnitBaseStatsConfig::Describe(kit::TypeBuilder<FleetUnitBaseStatsConfig>& type) {
    using Self = FleetUnitBaseStatsConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetUnitBaseStatsConfig");
    type.Field("UnitType", &Self::UnitType).Json("fleet_unit_type");
    type.Field("UnitCategory", &Self::UnitCategory).Json("fleet_unit_class");
    type.Field("UnitRarity", &Self::UnitRarity).Json("fleet_unit_rarity");
    type.Field("Health", &Self::Health).Json("base_health");
    type.Field("Armor", &Self::Armor).Json("base_armor");
    type.Field("Reward", &Self::Reward).Json("base_reward");
    type.Field("Power", &Self::Power).Json("base_power");
    type.Field("GunIds", &Self::GunIds).Json("gun_ids");
    type.Field("ShardsUnlock", &Self::ShardsUnlock).Json("shards_unlock");
}

} // namespace Pellan::PellanKeltaIntegration::Load
