/*
 * Describes the list of ability records, read from config_data; the lookup table beside it is not
 * described and so stays out of the JSON, to be rebuilt on demand.
 */
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDataContainer.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PlayerAbilityConfigurationDataContainer::Describe(
    kit::TypeBuilder<PlayerAbilityConfigurationDataContainer>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PlayerAbilityConfigurationDataContainer");
    type.Field("ConfigData", &PlayerAbilityConfigurationDataContainer::ConfigData).Json("config_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
