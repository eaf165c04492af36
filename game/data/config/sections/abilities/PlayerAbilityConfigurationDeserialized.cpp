/*
 * Answers whether an ability is enabled, available or usable in a level, each question stricter
 * than the one before and each starting from the first record of the kind. A kind without a record
 * gets false, or OnLevelStart as its activation type.
 */
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool PlayerAbilityConfigurationDeserialized::IsEnabled(Game::AbilityType type) const {
    const PlayerAbilityConfigurationData* data = DataContainer.Find(type);
    return data && data->IsEnabled;
}

bool PlayerAbilityConfigurationDeserialized::IsAvailable(Game::AbilityType type) const {
    const PlayerAbilityConfigurationData* data = DataContainer.Find(type);
    // The unlock is asked last, for enabled records only, and afresh on each call, so a level
    // gained shows at once.
    return data && data->IsEnabled && UnlockProgress::CanBeUnlocked(data->UnlockConfiguration);
}

bool PlayerAbilityConfigurationDeserialized::CanBeUsedInLevel(Game::AbilityType type,
                                                              const Game::LevelRuntimeConfig& level) const {
    if (!IsAvailable(type)) {
        return false;
    }
    // Not null here: IsAvailable has just found this same record.
    const PlayerAbilityConfigurationData* data = DataContainer.Find(type);
    return data->AvailabilityData && data->AvailabilityData->IsAvailableWithLevel(level);
}

AbilityActivationType PlayerAbilityConfigurationDeserialized::GetActivationType(Game::AbilityType type) const {
    const PlayerAbilityConfigurationData* data = DataContainer.Find(type);
    return data ? data->AbilityActivationType : AbilityActivationType::OnLevelStart;
}

void PlayerAbilityConfigurationDeserialized::Describe(kit::TypeBuilder<PlayerAbilityConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PlayerAbilityConfigurationDeserialized");
    // The shipped file and the content server use different keys for the same container:
    // DataContainer and ability_config_data_container.
    type.Field("DataContainer", &PlayerAbilityConfigurationDeserialized::DataContainer)
        .Json("DataContainer")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"ability_config_data_container"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
