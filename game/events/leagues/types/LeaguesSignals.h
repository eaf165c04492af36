#pragma once

namespace Game::Leagues {

// The leagues' own signals, declared with the leagues.
class LeaguesSignals {
public:
    // A new league has started for the player.
    struct LeagueStartedSignal {};
    // The player has just been let into the leagues.
    struct LeaguesUnlockedSignal {};
    // The leagues' screen has opened.
    struct LeaguesScreenOpenedSignal {};
};

} // namespace Game::Leagues
