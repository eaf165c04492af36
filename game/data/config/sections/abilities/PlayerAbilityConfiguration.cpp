/*
 * Describes the abilities section: its own switch is read under IsEnabled, while the ability
 * records come through the DeserializedConfiguration base, whose type argument names the typed
 * part.
 */
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PlayerAbilityConfiguration::Describe(kit::TypeBuilder<PlayerAbilityConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PlayerAbilityConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<PlayerAbilityConfigurationDeserialized>>();
    type.Field("IsEnabled", &PlayerAbilityConfiguration::IsEnabled).Json("IsEnabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
