/*
 * Ties a chunk to its mission and hands out its in-game data under the mission's ownership.
 */
#include "game/battle/flow/types/MissionChunkData.h"

#include <utility>

#include "game/battle/flow/types/MissionConfig.h"

namespace Game {

// The in-game data receives this chunk by reference, and is declared last so that the other
// members are already set.
MissionChunkData::MissionChunkData(::Game::MissionConfig& missionConfig,
                                   std::shared_ptr<LevelRuntimeConfig> runtimeConfig)
    : RuntimeConfig(std::move(runtimeConfig)), _missionConfig(missionConfig), _inGameData(*this) {}

std::shared_ptr<LevelInGameData> MissionChunkData::InGameData() const {
    // The aliasing constructor pairs the mission's reference count with the address of a member,
    // so no separate deletion of the in-game data can happen.
    return std::shared_ptr<LevelInGameData>(_missionConfig.weak_from_this().lock(), &_inGameData);
}

} // namespace Game
