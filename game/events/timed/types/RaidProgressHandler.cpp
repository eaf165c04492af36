/*
 * Scores raid missions 0 and sums the extras of multiplied wins in AddedScore, in memory only. The
 * two methods log under separate keys, so one notice does not silence the other.
 */
#include "game/events/timed/types/RaidProgressHandler.h"

#include "game/core/util/StandInLog.h"

namespace Game::Events {

int32_t RaidProgressHandler::GetScore(const MissionConfig& missionConfig) {
    static_cast<void>(missionConfig);
    Core::StandInLog::Once("RaidProgressHandler",
                           "RaidProgressHandler is a stand-in: raid missions score 0 until the raid event exists");
    return 0;
}

void RaidProgressHandler::ScoreMultiplied(int32_t additional) {
    Core::StandInLog::Once("RaidProgressHandler.ScoreMultiplied",
                           "RaidProgressHandler is a stand-in: a multiplied raid score is neither saved nor published "
                           "until the raid event exists");
    // Extras add up: 50 and then 30 leave 80.
    AddedScore += additional;
}

} // namespace Game::Events
