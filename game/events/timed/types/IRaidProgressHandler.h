#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"

namespace Game::Events {

// What the missions and their records ask of the raid's progress. Nothing
// binds one until the raid event exists: without it a mission scores no raid
// points, a multiplied win adds none, and the enemies scale by the player's
// level.
class IRaidProgressHandler {
public:
    virtual ~IRaidProgressHandler() = default;

    // The raid score of a finished raid mission.
    virtual int32_t GetScore(const MissionConfig& missionConfig) const = 0;
    // Adds a multiplied win's extra to the raid score.
    virtual void ScoreMultiplied(int32_t additional) = 0;
    // The current raid level.
    virtual int32_t Level() const = 0;

protected:
    IRaidProgressHandler() = default;
    IRaidProgressHandler(const IRaidProgressHandler&) = default;
    IRaidProgressHandler& operator=(const IRaidProgressHandler&) = default;
};

} // namespace Game::Events
