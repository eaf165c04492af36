/*
 * Ties the fields of a supply offer to the snake_case keys of the supplies JSON, so that the codec
 * can fill one object from each list entry.
 */
#include "game/data/config/sections/lootbox/LoadOutSupplyConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LoadOutSupplyConfig::Describe(kit::TypeBuilder<LoadOutSupplyConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LoadOutSupplyConfig");
    // Written in the JSON as a name such as "Generous", which the enum's own description maps to
    // its value.
    type.Field("SupplyType", &LoadOutSupplyConfig::SupplyType).Json("supply_type");
    type.Field("HardLevel", &LoadOutSupplyConfig::HardLevel).Json("hard_level");
    type.Field("RvEnabled", &LoadOutSupplyConfig::RvEnabled).Json("rv_enabled");
    type.Field("Multiplier", &LoadOutSupplyConfig::Multiplier).Json("multiplier");
    type.Field("Price", &LoadOutSupplyConfig::Price).Json("price");
}

} // namespace Pellan::PellanKeltaIntegration::Load
