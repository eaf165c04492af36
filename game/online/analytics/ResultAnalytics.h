#pragma once

#include <optional>

#include "kit/dotnet/DateTime.h"

namespace Game::Online {
class ITimeProvider;
}

namespace Pellan::PellanKeltaIntegration {

// The result screens' steps of the tutorial funnel: the first win screen's
// opening and its close, with the seconds the player spent on it.
class ResultAnalytics {
public:
    static constexpr const char* TutorialFunnel = "Tutorial_Funnel";
    static constexpr const char* WinStartStep = "win_start";
    static constexpr int WinStartPosition = 10;
    static constexpr const char* WinEndStep = "win_end";
    static constexpr int WinEndPosition = 11;
    static constexpr const char* WinLengthKey = "win_length";

    // The length is measured on `time`; without one it is 0.
    explicit ResultAnalytics(const Game::Online::ITimeProvider* time = nullptr) : _time(time) {}

    // Funnel step "win_start"; starts the screen's timer.
    void WinScreenStartedEvent();
    // Funnel step "win_end" with "win_length", the whole seconds since the
    // start (0 without one).
    void WinScreenClosedEvent();

private:
    const Game::Online::ITimeProvider* _time;
    std::optional<kit::DateTime> _startedAt;
};

} // namespace Pellan::PellanKeltaIntegration
