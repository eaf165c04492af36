/*
 * Registers the difficulty section under its full type name and on its deserialized base, which
 * brings in the tables; no field is added here.
 */
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CoreGameplayDifficultyConfiguration::Describe(kit::TypeBuilder<CoreGameplayDifficultyConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreGameplayDifficultyConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<CoreGameplayDifficultyConfigurationDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
