#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelInGameData.h"

namespace Game {

// One chunk of a mission: its level as played and what happened in it. It
// belongs to its mission (MissionConfig builds its chunks), and so does its
// in-game data; InGameData hands that out sharing the mission's lifetime, so
// whoever keeps it keeps the whole mission readable.
class MissionChunkData {
public:
    MissionChunkData(::Game::MissionConfig& missionConfig, std::shared_ptr<LevelRuntimeConfig> runtimeConfig);
    MissionChunkData(const MissionChunkData&) = delete;
    MissionChunkData& operator=(const MissionChunkData&) = delete;

    ::Game::MissionConfig& MissionConfig() const { return _missionConfig; }
    // The chunk's level; the record itself keeps no mission.
    const std::shared_ptr<LevelRuntimeConfig> RuntimeConfig;
    // Shares the mission's ownership when the mission is held by a
    // shared_ptr; otherwise the pointer owns nothing.
    std::shared_ptr<LevelInGameData> InGameData() const;

private:
    ::Game::MissionConfig& _missionConfig;
    mutable LevelInGameData _inGameData;
};

} // namespace Game
