/*
 * Keeps the last position change and draws nothing; the methods here log through one helper under
 * one key.
 */
#include "game/events/leagues/LeagueLeaderboardView.h"

#include "game/core/util/StandInLog.h"

namespace Game::Leagues {
namespace {

void SayStandIn() {
    Core::StandInLog::Once("LeagueLeaderboardView", "LeagueLeaderboardView is a stand-in: the league block keeps "
                                                    "the move it is shown and draws nothing until the leagues "
                                                    "are built");
}

} // namespace

void LeagueLeaderboardView::ShowPositionChange(int32_t from, int32_t to, ILeaguesPlayerData*, ILeagueAssetsProvider*) {
    SayStandIn();
    // Only the two positions are kept. Neither pointer is read, so null is accepted for both, and
    // a later call overwrites the earlier move.
    _from = from;
    _to = to;
}

void LeagueLeaderboardView::StartTransitions(bool) {
    SayStandIn();
}

void LeagueLeaderboardView::HandlePromotion(std::shared_ptr<UserProfileData>) {
    SayStandIn();
}

} // namespace Game::Leagues
