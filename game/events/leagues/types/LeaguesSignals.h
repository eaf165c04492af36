#pragma once

namespace Game::Leagues {

// The leagues' own signals, declared with the leagues.
class LeaguesSignals {
public:
    // A new league has started for the player.
    struct LeagueStartedSignal {};
};

} // namespace Game::Leagues
