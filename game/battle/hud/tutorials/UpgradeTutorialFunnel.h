#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/online/analytics/AnalyticsDictionary.h"

namespace Game::Data {
class DataManager;
}
class UpgradeController;

namespace Game::Core::UI {

// The upgrade tutorials' steps as the analytics funnel sees them: one start
// and one end event per step shown, numbered from 0 at each start of the
// game. Only the very first event carries the player's situation, so the
// funnel can be split by where players stood when it began.
class UpgradeTutorialFunnel {
public:
    static constexpr const char* FunnelName = "Upgrade_Tutorial_Funnel";
    using Context = std::function<Pellan::PellanKeltaIntegration::AnalyticsDictionary()>;
    // Where the game time comes from; the running loop's scaled time unless told.
    using Clock = std::function<double()>;

    void UseClock(Clock clock) { _clock = std::move(clock); }

    // Sends "<step>_start" unless the step's start is still recorded;
    // `firstContext` is asked only for the event at position 0.
    void TrackStepStart(EMetaTutorialStep step, const Context& firstContext);
    // Sends "<step>_end" with the seconds since its start, once per start.
    void TrackStepEnd(EMetaTutorialStep step);

    int32_t NextPosition() const { return _trackingIndex; }

    // The player's level, points and the two torpedo upgrade levels.
    static Pellan::PellanKeltaIntegration::AnalyticsDictionary PlayerContext(Data::DataManager* data,
                                                                             ::UpgradeController* upgrades);
    static std::string StepName(EMetaTutorialStep step);

private:
    double Now() const;

    int32_t _trackingIndex = 0;
    std::map<EMetaTutorialStep, float> _stepStartTime;
    Clock _clock;
};

} // namespace Game::Core::UI
