/*
 * Shows a league as its number, after recording the league and segment and activating the object.
 */
#include "game/events/leagues/LeagueIcon.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/util/StandInLog.h"

namespace Game::Leagues {

void LeagueIcon::Show(int32_t leagueIndex, LeaderboardSegment segment) {
    Core::StandInLog::Once("LeagueIcon",
                           "LeagueIcon is a stand-in: a league's icon is its number until the leagues are built");
    _shownLeague = leagueIndex;
    _shownSegment = segment;
    gameObject()->SetActive(true);
    // Without a label the league and segment are still recorded; with one, index 3 gives "3".
    if (engine::Text* label = _label.Get()) {
        label->SetText(std::to_string(leagueIndex));
    }
}

} // namespace Game::Leagues
