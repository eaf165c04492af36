#pragma once

#include <optional>
#include <vector>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// In which levels something may be used: by level kind and environment (both
// bit sets), minus some levels by name. With nothing set it is available
// nowhere, so a configuration must set both sets.
class AvailabilityData {
public:
    Game::LevelType AvailableLevelTypes = static_cast<Game::LevelType>(0);
    Game::LevelEnvironmentType AvailableEnvironmentTypes = static_cast<Game::LevelEnvironmentType>(0);
    // Absent in most files, and left out again when written empty.
    std::optional<std::vector<Game::LevelIdentifier>> ExcludedLevels;

    bool IsAvailableWithLevel(const Game::LevelRuntimeConfig& level) const;

    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<AvailabilityData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
