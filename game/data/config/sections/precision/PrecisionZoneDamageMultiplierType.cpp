/*
 * Registers the two multiplier kinds by name with the reflection builder. A kind added to the enum
 * needs its pair here and a place in PrecisionZoneData::CheckDamageMultiplierType, which otherwise
 * turns it into EnemyBaseHp.
 */
#include "game/data/config/sections/precision/PrecisionZoneDamageMultiplierType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<PrecisionZoneDamageMultiplierType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.PrecisionZoneDamageMultiplierType");
    e.Values({{PrecisionZoneDamageMultiplierType::EnemyBaseHp, "EnemyBaseHp"},
              {PrecisionZoneDamageMultiplierType::TorpedoDamage, "TorpedoDamage"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
