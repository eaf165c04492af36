/*
 * Describes the strike settings as a small hierarchy: the shared base maps the damage once, and
 * the three concrete records reach that field through their Base link.
 */
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void StrikeAbilityConfigData::Describe(kit::TypeBuilder<StrikeAbilityConfigData>& type) {
    // Marked abstract because a record is meant to be one of the three derived kinds, not the
    // shared base.
    type.Name("Pellan.PellanKeltaIntegration.Load.StrikeAbilityConfigData").Base<AbilityConfigDataBase>().Abstract();
    type.Field("Damage", &StrikeAbilityConfigData::Damage).Json("damage");
}

void ZeppelinAbilityConfigData::Describe(kit::TypeBuilder<ZeppelinAbilityConfigData>& type) {
    // No fields of its own: "damage" comes from the base, and the type name is what sets this
    // record apart from the other two.
    type.Name("Pellan.PellanKeltaIntegration.Load.ZeppelinAbilityConfigData").Base<StrikeAbilityConfigData>();
}

void RammingAbilityConfigData::Describe(kit::TypeBuilder<RammingAbilityConfigData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RammingAbilityConfigData").Base<StrikeAbilityConfigData>();
}

void RocketBarrageAbilityConfigData::Describe(kit::TypeBuilder<RocketBarrageAbilityConfigData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RocketBarrageAbilityConfigData").Base<StrikeAbilityConfigData>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
