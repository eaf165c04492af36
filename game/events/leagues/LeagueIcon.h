#pragma once

#include "engine/scene/Ref.h"
#include "game/events/leagues/types/ILeagueIcon.h"

namespace engine {
class Text;
}

namespace Game::Leagues {

// Until the leagues have their art, the icon is the league's number.
class LeagueIcon final : public ILeagueIcon {
public:
    engine::Ref<engine::Text> _label;

    void Show(int32_t leagueIndex, LeaderboardSegment segment) override;
    int32_t ShownLeague() const { return _shownLeague; }
    LeaderboardSegment ShownSegment() const { return _shownSegment; }

private:
    int32_t _shownLeague = -1;
    LeaderboardSegment _shownSegment = LeaderboardSegment::Undefined;
};

} // namespace Game::Leagues
