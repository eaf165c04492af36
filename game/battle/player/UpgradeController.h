#pragma once

#include "game/battle/player/types/UpgradeTypes.h"

// The project-wide service of the player's upgrade levels, prices and values.
// Its list of upgrade types lives with the vocabulary, since the player data
// below the battle walks it too.
class UpgradeController {
public:
    static constexpr const auto& UpgradeTypes = Pellan::PellanKeltaIntegration::UpgradeTypes;
};
