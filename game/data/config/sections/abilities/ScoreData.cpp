/*
 * Ties score types and refill rules to the names they carry in JSON, and tidies a rule just before
 * it is written. Describe registers OnBeforeSerialize as the write hook, so the overrides are
 * settled before the fields go out.
 */
#include "game/data/config/sections/abilities/ScoreData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<ScoreType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.ScoreType");
    e.Values({{ScoreType::RoundFired, "RoundFired"},
              {ScoreType::DamageDealt, "DamageDealt"},
              {ScoreType::DamageReceived, "DamageReceived"},
              {ScoreType::PerfectShot, "PerfectShot"},
              {ScoreType::PerSecond, "PerSecond"}});
}

void ScoreData::OnBeforeSerialize() {
    // With no default case, a number outside the enum matches nothing and the overrides stay
    // untouched.
    switch (ScoreType) {
    case Load::ScoreType::DamageReceived:
    // The reset acts on the record's own member, so two overrides on a PerSecond rule are gone
    // from it after the call.
    case Load::ScoreType::PerSecond:
        AmmunitionOverrides.reset();
        break;
    case Load::ScoreType::RoundFired:
    case Load::ScoreType::DamageDealt:
    // These three are the types for which ShouldRenderAmmoTypes returns true; a new score type has
    // to be placed in both lists.
    case Load::ScoreType::PerfectShot:
        // An optional holding an empty list is not null, so OmitNull alone would not drop it.
        if (AmmunitionOverrides && AmmunitionOverrides->empty()) {
            AmmunitionOverrides.reset();
        }
        break;
    }
}

void ScoreData::AmmunitionTypeOverride::Describe(kit::TypeBuilder<AmmunitionTypeOverride>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ScoreData+AmmunitionTypeOverride");
    type.Field("AmmoId", &AmmunitionTypeOverride::AmmoId).Json("ammo_id");
    type.Field("FillRatio", &AmmunitionTypeOverride::FillRatio).Json("fill_ratio");
}

void ScoreData::Describe(kit::TypeBuilder<ScoreData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ScoreData").OnBeforeWrite(&ScoreData::OnBeforeSerialize);
    type.Field("ScoreType", &ScoreData::ScoreType).Json("score_type");
    type.Field("FillRatio", &ScoreData::FillRatio).Json("fill_ratio");
    type.Field("AmmunitionOverrides", &ScoreData::AmmunitionOverrides).Json("ammunition_overrides").OmitNull();
}

} // namespace Pellan::PellanKeltaIntegration::Load
