/*
 * Answers as for a player outside any league, with zero indices and positions; each method first
 * logs through SayStandIn, under one key.
 */
#include "game/events/leagues/LeaguesPlayerDataStandIn.h"

#include "game/core/util/StandInLog.h"
#include "kit/core/Log.h"

namespace Game::Leagues {

void LeaguesPlayerDataStandIn::SayStandIn() const {
    Core::StandInLog::Once("ILeaguesPlayerData",
                           "ILeaguesPlayerData is a stand-in: the player is in no league until the leagues are built");
}

bool LeaguesPlayerDataStandIn::HasPlayerJoinedLeague() const {
    SayStandIn();
    return false;
}

int32_t LeaguesPlayerDataStandIn::CurrentLeagueIndex() const {
    SayStandIn();
    // Zero alone does not tell a caller that there is no league; HasPlayerJoinedLeague does.
    return 0;
}

int32_t LeaguesPlayerDataStandIn::MaxUnlockedLeagueIndex() const {
    SayStandIn();
    return 0;
}

void LeaguesPlayerDataStandIn::IteratePosition(int32_t& fromPosition, int32_t& toPosition, float) {
    SayStandIn();
    // Both arguments are overwritten whatever they held: 7 and 5 come back as 0 and 0, which
    // leaves no move to show.
    fromPosition = 0;
    toPosition = 0;
}

void LeaguesPlayerDataStandIn::BoostPosition(int32_t& currentPosition, int32_t& toPosition, float) {
    SayStandIn();
    currentPosition = 0;
    toPosition = 0;
}

void LeaguesPlayerDataStandIn::CheckPromoteOnTop(bool, std::function<void(std::shared_ptr<UserProfileData>)>) {
    SayStandIn();
}

} // namespace Game::Leagues
