#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The player's timed abilities: the switch here, each ability's record in
// the typed part.
class PlayerAbilityConfiguration final
    : public RemoteConfig::DeserializedConfiguration<PlayerAbilityConfigurationDeserialized> {
public:
    // Abilities are on.
    bool IsEnabled = true;

    static void Describe(kit::TypeBuilder<PlayerAbilityConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
