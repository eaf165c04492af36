#pragma once

#include <optional>
#include <vector>

#include "game/online/neighbours/LevelIdentifier.h"
#include "game/online/neighbours/LevelRuntimeConfig.h"

namespace kit {
template <class T> class TypeBuilder;
} // namespace kit

namespace Pellan::PellanKeltaIntegration::Load {

// In which levels something may be used: by level kind and environment (both
// bit sets), minus some levels by name. With nothing set it is available
// nowhere, so a configuration must set both sets.
class AvailabilityData {
public:
    Game::Online::LevelType AvailableLevelTypes = static_cast<Game::Online::LevelType>(0);
    Game::Online::LevelEnvironmentType AvailableEnvironmentTypes = static_cast<Game::Online::LevelEnvironmentType>(0);
    // Absent in most files, and left out again when written empty.
    std::optional<std::vector<Game::Online::LevelIdentifier>> ExcludedLevels;

    bool IsAvailableWithLevel(const Game::Online::LevelRuntimeConfig& level) const;

    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<AvailabilityData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
