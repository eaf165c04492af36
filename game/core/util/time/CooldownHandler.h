#pragma once

#include "engine/scene/Event.h"
#include "kit/core/Disposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Core {

// The countdown behind ability and weapon cooldowns and the mission and map
// timers. Its length is measured on the wall clock (the time provider's local
// time, or the device's), but it counts down in game time, one tick per frame
// from the frame after the start on: it stops while the game is paused.
//
// States: idle (not counting, no tick), counting (IsTimerActive, ticking),
// paused (not active, the tick kept but doing nothing). The finish fires once
// per armed countdown; OnUpdate fires on every change of the remaining time.
class CooldownHandler {
public:
    CooldownHandler() = default;
    CooldownHandler(const CooldownHandler&) = delete;
    CooldownHandler& operator=(const CooldownHandler&) = delete;
    virtual ~CooldownHandler() = default;

    engine::Event<CooldownHandler, CooldownHandler&> OnFinished;
    engine::Event<CooldownHandler, CooldownHandler&> OnAborted;
    engine::Event<CooldownHandler, CooldownHandler&> OnPaused;
    engine::Event<CooldownHandler, double> OnUpdate;

    bool IsTimerActive = false;
    double RemainingTime = 0.0;
    double TotalTime = 0.0;

    // 0 at the start, 1 at the end; 1 while idle.
    double Percentage() const;
    // Seconds gone of the current countdown; 0 while idle.
    double Elapsed() const;
    // Whether a countdown is running or paused (its tick is alive).
    bool HasCountdown() const { return _timerUpdateHandle.Active(); }

    void RunTimer(float seconds, const Online::ITimeProvider* timeProvider = nullptr);
    void RunTimer(kit::TimeSpan timeSpan, const Online::ITimeProvider* timeProvider = nullptr);
    // Counts down to `targetTime`. An earlier countdown is dropped first (a
    // counting one with its abort event); a target not after now leaves the
    // timer idle.
    void RunTimer(kit::DateTime targetTime, const Online::ITimeProvider* timeProvider = nullptr);

    void StopTimer();
    void PauseTimer();
    // Continues a paused countdown; does nothing to an idle or finished timer.
    void ResumeTimer();
    void ResetTimer();
    // Drops every listener of the four events (their handles then do
    // nothing): a pooled timer goes to its next user without the last one's.
    void RemoveAllListeners();

    // A new length that keeps the elapsed time: a longer total adds to the
    // remaining time, a shorter one takes from it (never below 0).
    void UpdateTotalTime(double seconds);
    void UpdateTotalTime(float seconds) { UpdateTotalTime(static_cast<double>(seconds)); }
    void UpdateRemainingTime(double seconds);

protected:
    virtual void OnTimerFinished() {}
    virtual void OnTimerAborted() {}
    virtual void OnTimerStarted() {}
    virtual void OnTimerUpdate() {}

private:
    void UpdateTimer();

    kit::Disposable _timerUpdateHandle;
    bool _shouldTriggerFinishEvent = false;
};

} // namespace Game::Core
