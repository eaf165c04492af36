#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/data/config/sections/lootbox/LoadOutSupplyType.h"

namespace Pellan::PellanKeltaIntegration::Load {
class LoadOutEconomyConfiguration;
}

namespace Game::Player {

// One supply of the load-out as a level offers it.
struct LoadOutSupplyData {
    // The ammunition the level starts with when the supply is taken.
    int32_t FinalAmount = 0;
    int32_t ExtraAmount = 0;
    bool RvEnabled = false;
    int32_t RankPointPrice = 0;
    // False when no supply is configured at all: nothing is offered.
    bool IsValid = false;
};

// The extra ammunition of a supply, shared by the load-out screen and the two
// load-out boosters.
class LoadOutUtil {
public:
    // extra = max(ceil(multiplier x base) - base, 2 for Generous, 1 for
    // Bigger); the final amount adds the level's additional torpedoes. An
    // empty supply list gives an invalid record.
    static LoadOutSupplyData GetSupplyConfig(Pellan::PellanKeltaIntegration::Load::LoadOutSupplyType type,
                                             const MissionChunkData& chunk,
                                             Pellan::PellanKeltaIntegration::Load::LoadOutEconomyConfiguration& config);
};

} // namespace Game::Player
