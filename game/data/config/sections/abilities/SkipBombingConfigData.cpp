/*
 * Describes the skip-bombing settings for reflection and JSON, adding two fields of their own to
 * what AbilityConfigDataBase describes, and gives the target selection modes their names.
 */
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<SkipBombingUnitSelectionType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.SkipBombingUnitSelectionType");
    e.Values({{SkipBombingUnitSelectionType::TopView, "TopView"}, {SkipBombingUnitSelectionType::Aim, "Aim"}});
}

void SkipBombingConfigData::Describe(kit::TypeBuilder<SkipBombingConfigData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.SkipBombingConfigData").Base<AbilityConfigDataBase>();
    type.Field("UnitSelectionType", &SkipBombingConfigData::UnitSelectionType).Json("unit_selection_type");
    // The JSON key has no "should" in it, unlike the member; renaming the key would leave existing
    // records unmatched.
    type.Field("ShouldReplaceAirStrikeBooster", &SkipBombingConfigData::ShouldReplaceAirStrikeBooster)
        .Json("replace_air_strike_booster");
}

} // namespace Pellan::PellanKeltaIntegration::Load
