/*
 * Maps one port's members to the snake_case keys of the entries in the port list, while
 * PortsConfiguration's own settings use keys spelled like the members. Changing a key here means
 * changing the port data too.
 */
#include "game/data/config/sections/progression/PortConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PortConfig::Describe(kit::TypeBuilder<PortConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PortConfig");
    type.Field("PrefabId", &PortConfig::PrefabId).Json("prefab_id");
    type.Field("NameKey", &PortConfig::NameKey).Json("name_key");
    type.Field("Prices", &PortConfig::Prices).Json("prices");
    type.Field("IncomeCap", &PortConfig::IncomeCap).Json("income_cap");
    type.Field("IncomePerHour", &PortConfig::IncomePerHour).Json("income_per_hour");
}

} // namespace Pellan::PellanKeltaIntegration::Load
