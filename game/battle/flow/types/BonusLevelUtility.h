#pragma once

#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/BonusLevelType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Between the bonus kinds of the configuration and the level kinds of the
// level files.
class BonusLevelUtility {
public:
    // Plane hunts, cargo hunts and paratrooper hunts by their level kinds;
    // every other kind counts as the legacy plane hunt.
    static BonusLevelType ToBonusLevelType(Game::LevelType levelType);
    // The legacy plane hunt and the HTML game play airplane bonus levels.
    static Game::LevelType ToLevelType(BonusLevelType bonusLevelType);
    // Every kind but Regular and Tutorial.
    static bool IsBonusLevel(Game::LevelType levelType);
};

} // namespace Pellan::PellanKeltaIntegration::Load
