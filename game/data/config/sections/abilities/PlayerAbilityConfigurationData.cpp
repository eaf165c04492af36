/*
 * Describes one ability's record to the JSON codec and keeps its cooldown settings consistent.
 * Reading fills the fields and builds the ability's own settings from the class its type_name
 * gives; refill rules are then found by score type through a table kept beside them. Writing first
 * runs OnBeforeSerialize, which clears the half the cooldown type does not use.
 */
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationData.h"

#include <stdexcept>
#include <string>

#include "game/data/config/sections/abilities/CharmAbilityConfigData.h"
#include "game/data/config/sections/abilities/DivingAbilityConfigData.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// These texts are what the JSON holds, so changing one makes existing files unreadable for that
// value.
void Describe(kit::EnumBuilder<AbilityActivationType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.AbilityActivationType");
    e.Values({{AbilityActivationType::OnLevelStart, "OnLevelStart"}, {AbilityActivationType::Manual, "Manual"}});
}

void Describe(kit::EnumBuilder<CooldownType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.CooldownType");
    e.Values({{CooldownType::Timer, "Timer"}, {CooldownType::ScoreBased, "ScoreBased"}});
}

const ScoreData* PlayerAbilityConfigurationData::ScoreData(Load::ScoreType scoreType) const {
    static const std::vector<Load::ScoreData> none;
    return _scoreDataByType.Find(scoreData ? *scoreData : none, scoreType);
}

// The lookup table keeps positions, so a rule found after scaling shows its new ratio. Calls add
// up: factor 2 twice makes 0.5 into 2.
void PlayerAbilityConfigurationData::MultiplyAllRatios(float factor) {
    if (!scoreData) {
        return;
    }
    for (Load::ScoreData& rule : *scoreData) {
        rule.FillRatio *= factor;
        if (rule.AmmunitionOverrides) {
            for (Load::ScoreData::AmmunitionTypeOverride& ammunition : *rule.AmmunitionOverrides) {
                ammunition.FillRatio *= factor;
            }
        }
    }
}

void PlayerAbilityConfigurationData::OnBeforeSerialize() {
    switch (CooldownType) {
    case Load::CooldownType::ScoreBased:
        // Zero is the field's default, which OmitDefault then leaves out of the JSON.
        CooldownDuration = 0.0f;
        return;
    case Load::CooldownType::Timer:
        scoreData.reset();
        return;
    }
    // Reached only by a number outside the enum, such as a cast 7.
    throw std::out_of_range("CooldownType: " + std::to_string(static_cast<int32_t>(CooldownType)) +
                            " is no cooldown type");
}

void PlayerAbilityConfigurationData::Describe(kit::TypeBuilder<PlayerAbilityConfigurationData>& type) {
    // The ability kinds' settings are found by their "type_name"; only
    // registered classes can be.
    kit::RegisterTypes<SkipBombingConfigData, ZeppelinAbilityConfigData, RammingAbilityConfigData,
                       RocketBarrageAbilityConfigData, CharmAbilityConfigData, DivingAbilityConfigData>();
    type.Name("Pellan.PellanKeltaIntegration.Load.PlayerAbilityConfigurationData")
        .OnBeforeWrite(&PlayerAbilityConfigurationData::OnBeforeSerialize);
    type.Field("AbilityType", &PlayerAbilityConfigurationData::AbilityType).Json("type");
    type.Field("IsEnabled", &PlayerAbilityConfigurationData::IsEnabled).Json("enabled");
    type.Field("AvailabilityData", &PlayerAbilityConfigurationData::AvailabilityData).Json("availability_data");
    type.Field("UnlockConfiguration", &PlayerAbilityConfigurationData::UnlockConfiguration).Json("unlock_config");
    type.Field("AbilityActivationType", &PlayerAbilityConfigurationData::AbilityActivationType)
        .Json("activation_type");
    type.Field("CooldownType", &PlayerAbilityConfigurationData::CooldownType).Json("fill_type");
    type.Field("CooldownDuration", &PlayerAbilityConfigurationData::CooldownDuration).Json("cooldown").OmitDefault();
    type.Field("AbilityConfigData", &PlayerAbilityConfigurationData::AbilityConfigData).Json("ability_config_data");
    type.Field("scoreData", &PlayerAbilityConfigurationData::scoreData).Json("score_data").OmitNull();
}

} // namespace Pellan::PellanKeltaIntegration::Load
