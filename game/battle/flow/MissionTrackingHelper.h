#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/online/analytics/AnalyticsTorpedoesType.h"

namespace Game::Data {
class DataManager;
}

namespace Game {

// The level start and level end analytics events of a mission's chunks;
// tutorial levels send neither. Stateless.
class MissionTrackingHelper {
public:
    MissionTrackingHelper() = delete;

    // The player's owned torpedoes are read from `dataManager` (none without
    // one, or without an ammunition container).
    static void SendLevelStartEvent(const MissionChunkData& chunk, const Data::DataManager* dataManager);
    // The shots per torpedo type of the chunk. The data manager is not used.
    static void SendLevelEndEvent(const LevelInGameData& inGameData, const Data::DataManager* dataManager);
    // The chunk's basic torpedoes, and the player's owned count of each
    // other type.
    static Pellan::PellanKeltaIntegration::AnalyticsTorpedoesType
    PrepareTorpedoesType(int32_t torpedoCount, const Data::DataManager* dataManager);
};

} // namespace Game
