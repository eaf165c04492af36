#pragma once

namespace Pellan::Utils::PellanKeltaIntegration {

// The publisher's promotion of its other games. So far only the count of
// games started that its show rules will read; the state lives for the run.
class CrossPromo {
public:
    static void CountGamesStarted();
    static int GamesPlayedSinceLastCrossPromo();
    // The promotion's banner over the result screens. Until the publisher's
    // promotion is wired in, only whether it is up: a stand-in that says so
    // once, at the first Show.
    static void Show();
    static void Hide();
    static bool IsShown();
    // For a new run in tests and tools.
    static void Reset();
};

} // namespace Pellan::Utils::PellanKeltaIntegration
