#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "game/battle/flow/types/BattleFlowFwd.h"

namespace Game {

// Questions about the units of a level as played. Every one but
// GetMovePointsRect reads the units' model properties, so it throws for a
// level whose units the level container did not initialise.
class LevelConfigExtensions {
public:
    // A unit flies.
    static bool LevelHasPlanes(const LevelRuntimeConfig& level);
    // A unit stands still (mountains, icebergs, ports).
    static bool LevelHasMountains(const LevelRuntimeConfig& level);
    static bool HasFriendlyShips(const LevelRuntimeConfig& level);
    static bool HasDamagingUnits(const LevelRuntimeConfig& level);
    // "[Tanker:2,Destroyer:1]": units per type, in the order the types first
    // appear; "[]" for none.
    static std::string GetUnitsTypeString(const LevelRuntimeConfig& level);
    // The ground rectangle (x and world z) around every unit's path, grown by
    // edgeOffset on each side; defaultRect when no unit has a path.
    static engine::Rect GetMovePointsRect(const LevelRuntimeConfig& level, const engine::Rect& defaultRect,
                                          float edgeOffset);
};

} // namespace Game
