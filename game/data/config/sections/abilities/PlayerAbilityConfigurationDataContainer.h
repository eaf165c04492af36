#pragma once

#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Every ability's record, found by kind.
class PlayerAbilityConfigurationDataContainer {
public:
    std::vector<PlayerAbilityConfigurationData> ConfigData;

    // The first record of the kind (the table is built on the first question
    // and kept); null when none.
    const PlayerAbilityConfigurationData* Find(Game::AbilityType type) const { return _byType.Find(ConfigData, type); }

    static void Describe(kit::TypeBuilder<PlayerAbilityConfigurationDataContainer>& type);

private:
    ConfigIdLookup<PlayerAbilityConfigurationData, &PlayerAbilityConfigurationData::AbilityType> _byType;
};

} // namespace Pellan::PellanKeltaIntegration::Load
