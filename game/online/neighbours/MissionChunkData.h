#pragma once

#include <memory>

#include "game/online/neighbours/LevelInGameData.h"
#include "game/online/neighbours/LevelRuntimeConfig.h"
#include "game/online/neighbours/MissionConfig.h"

namespace Game::Online {

// One chunk of a mission: its level as played and what happened in it. The
// mission is shared, so a copy of the chunk (the analytics keeps one for the
// event it sends a frame later) still reads it after the mission is gone.
struct MissionChunkData {
    std::shared_ptr<const Online::MissionConfig> MissionConfig;
    LevelRuntimeConfig RuntimeConfig;
    LevelInGameData InGameData;
};

} // namespace Game::Online
