/*
 * Ties a level design's multipliers to their JSON keys, for the entries of the level overrides
 * list.
 */
#include "game/data/config/sections/lootbox/LoadOutSupplyLevelOverride.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LoadOutSupplyLevelOverride::Describe(kit::TypeBuilder<LoadOutSupplyLevelOverride>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LoadOutSupplyLevelOverride");
    type.Field("DesignId", &LoadOutSupplyLevelOverride::DesignId).Json("level_design_id");
    type.Field("BiggerMultiplier", &LoadOutSupplyLevelOverride::BiggerMultiplier).Json("bigger_multiplier");
    // An integer field, unlike the Bigger multiplier: a 5 in the JSON is kept as 5 and becomes 5.0
    // in GetMultiplier.
    type.Field("GenerousMultiplier", &LoadOutSupplyLevelOverride::GenerousMultiplier).Json("generous_multiplier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
