#pragma once

#include "game/battle/hud/types/HudFwd.h"
#include "game/events/timed/types/RaidScoreConfig.h"

namespace Game::Events {

// Stand-in for the typed form of the raid event's configuration until the
// raid event exists: only the score values a raid mission's deeds are worth,
// all 0, since no raid table is shipped yet. The raid event's section
// replaces it with its own.
class RaidConfigDeserialized {
public:
    // Points per torpedo left, ship, plane, boss, precision hit and won
    // raid mission.
    RaidScoreConfig ScoreConfig;

    // A raid mission's win screen values the deeds with the raid's score
    // table instead of the upgrade points. Says once per engine that it is a
    // stand-in.
    void UpdateScores(Core::UI::WinScreenProperties& properties) const;
};

} // namespace Game::Events
