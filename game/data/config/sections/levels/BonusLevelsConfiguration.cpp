/*
 * Maps the switches and the rhythm of bonus missions to JSON, next to the typed lists that come
 * with the base.
 */
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BonusLevelsConfiguration::Describe(kit::TypeBuilder<BonusLevelsConfiguration>& type) {
    // The base must be named here, since C++ inheritance alone tells the type builder nothing.
    type.Name("Pellan.PellanKeltaIntegration.Load.BonusLevelsConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<BonusLevelsConfigurationDeserialized>>();
    // The keys are plain strings, so a renamed field still reads existing files as long as its
    // string stays the same.
    type.Field("IsActive", &BonusLevelsConfiguration::IsActive).Json("IsActive");
    type.Field("UseLimitedAmmunitionOnBonusLevels", &BonusLevelsConfiguration::UseLimitedAmmunitionOnBonusLevels)
        .Json("UseLimitedAmmunitionOnBonusLevels");
    type.Field("BonusCalculationChangeRank", &BonusLevelsConfiguration::BonusCalculationChangeRank)
        .Json("BonusCalculationChangeRank");
    type.Field("FrequencyInLevels", &BonusLevelsConfiguration::FrequencyInLevels).Json("FrequencyInLevels");
    type.Field("UnlockLevel", &BonusLevelsConfiguration::UnlockLevel).Json("UnlockLevel");
}

} // namespace Pellan::PellanKeltaIntegration::Load
