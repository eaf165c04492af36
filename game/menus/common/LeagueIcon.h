#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/events/leagues/types/LeaderboardSegment.h"

namespace Game::Menus {

// A league's icon in the look of a leaderboard segment. The leagues' art is
// not built yet: it keeps what it was asked to show and draws nothing. It sits
// with the menus' widgets because the shop views below the leagues show it.
class LeagueIcon : public engine::MonoBehaviour {
public:
    void Show(int32_t leagueIndex, Leagues::LeaderboardSegment segment);

    int32_t ShownLeague() const { return _league; }
    Leagues::LeaderboardSegment ShownSegment() const { return _segment; }

private:
    int32_t _league = -1;
    Leagues::LeaderboardSegment _segment = Leagues::LeaderboardSegment::Undefined;
};

} // namespace Game::Menus
