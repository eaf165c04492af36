#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The difficulty tables' section: no A/B values of its own beyond the
// content-server file's name.
class CoreGameplayDifficultyConfiguration final
    : public RemoteConfig::DeserializedConfiguration<CoreGameplayDifficultyConfigurationDeserialized> {
public:
    static void Describe(kit::TypeBuilder<CoreGameplayDifficultyConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
