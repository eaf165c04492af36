#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"

namespace Game::Events {

// Stand-in for the raid event's progress until the raid event exists: what
// the mission records ask of it. It lives with the raid's vocabulary so that
// the mission result can ask it; the raid event replaces it. Nothing binds it,
// so readers that resolve it fall back as they do without a raid.
class RaidProgressHandler {
public:
    // The raid score of a finished raid mission: 0 (no raid weights exist
    // yet). Says once per engine that it is a stand-in.
    static int32_t GetScore(const MissionConfig& missionConfig);

    // Adds a multiplied win's extra to the raid score: kept here only, no
    // raid data is saved or published yet. Says once per engine that it is a
    // stand-in.
    void ScoreMultiplied(int32_t additional);

    // The current raid level.
    int32_t Level = 0;
    // The raid score the multiplied wins added.
    int32_t AddedScore = 0;
};

} // namespace Game::Events
