/*
 * Keeps the last league and segment passed to Show for the getters to return, and reports through
 * the log that nothing is drawn.
 */
#include "game/menus/common/LeagueIcon.h"

#include "game/core/util/StandInLog.h"

namespace Game::Menus {

void LeagueIcon::Show(int32_t leagueIndex, Leagues::LeaderboardSegment segment) {
    Core::StandInLog::Once("LeagueIcon",
                           "LeagueIcon is a stand-in: it keeps the league it is shown and draws nothing until the "
                           "leagues are built");
    _league = leagueIndex;
    _segment = segment;
}

} // namespace Game::Menus
