/*
 * Works out how much ammunition a load-out supply adds to a level, from the chunk's torpedo counts
 * and the economy entry for that supply, level and difficulty.
 */
#include "game/battle/player/boosters/LoadOutUtil.h"

#include <algorithm>
#include <cmath>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"

namespace Game::Player {

using namespace Pellan::PellanKeltaIntegration::Load;

LoadOutSupplyData LoadOutUtil::GetSupplyConfig(LoadOutSupplyType type, const MissionChunkData& chunk,
                                               LoadOutEconomyConfiguration& config) {
    const LevelRuntimeConfig& runtime = *chunk.RuntimeConfig;
    const int32_t base = runtime.BaseTorpedoCount;
    const bool hard = chunk.MissionConfig().HasHardChunk();
    const std::optional<LoadOutSupplyConfig> supply = config.GetSupplyConfig(type, runtime.LevelIdentifier, hard);
    if (!supply) {
        // The default record has IsValid false, so callers must test it before using the amounts.
        return {};
    }
    // The minimum keeps a supply from adding nothing. With base 10, multiplier 1.25 gives
    // ceil(12.5) = 13, so 3 extra; multiplier 1.0 gives 0, raised to 2 for Generous. With 4
    // additional torpedoes the first case ends at 10 + 4 + 3 = 17.
    const int32_t minimum = type == LoadOutSupplyType::Generous ? 2 : 1;
    const auto scaled = static_cast<int32_t>(std::ceil(supply->Multiplier * static_cast<float>(base)));
    const int32_t extra = std::max(scaled - base, minimum);
    LoadOutSupplyData data;
    data.FinalAmount = base + runtime.AdditionalTorpedoCount + extra;
    data.ExtraAmount = extra;
    data.RvEnabled = supply->RvEnabled;
    data.RankPointPrice = supply->Price;
    data.IsValid = true;
    return data;
}

} // namespace Game::Player
