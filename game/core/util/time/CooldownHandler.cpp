/*
 * Runs a countdown as a per-frame subscription that lowers RemainingTime until it reaches zero.
 * The RunTimer overloads end in the one taking a target time, which arms the finish and subscribes
 * the tick; each tick then goes through UpdateRemainingTime, where the finish is decided. The
 * subscription handle and IsTimerActive together tell idle, counting and paused apart, so they
 * must change together.
 */
#include "game/core/util/time/CooldownHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/util/time/ITimeProvider.h"
#include "kit/reactive/Observables.h"

namespace Game::Core {
namespace {

kit::DateTime LocalNow(const Online::ITimeProvider* timeProvider) {
    return timeProvider ? timeProvider->Now() : kit::DateTime::Now();
}

} // namespace

double CooldownHandler::Percentage() const {
    if (TotalTime > 0.0) {
        return std::clamp(1.0 - RemainingTime / TotalTime, 0.0, 1.0);
    }
    return 1.0;
}

double CooldownHandler::Elapsed() const {
    return TotalTime > 0.0 ? TotalTime - RemainingTime : 0.0;
}

void CooldownHandler::RunTimer(float seconds, const Online::ITimeProvider* timeProvider) {
    RunTimer(kit::TimeSpan::FromSeconds(seconds), timeProvider);
}

void CooldownHandler::RunTimer(kit::TimeSpan timeSpan, const Online::ITimeProvider* timeProvider) {
    // The target is built from the same clock that the next overload subtracts again; mixing
    // clocks would distort the length.
    RunTimer(LocalNow(timeProvider) + timeSpan, timeProvider);
}

void CooldownHandler::RunTimer(kit::DateTime targetTime, const Online::ITimeProvider* timeProvider) {
    if (IsTimerActive) {
        StopTimer();
    } else {
        // A paused countdown is dropped without an abort event, since StopTimer ignores it.
        _timerUpdateHandle.Dispose();
    }
    const double total = (targetTime - LocalNow(timeProvider)).TotalSeconds();
    if (total <= 0.0) {
        return;
    }
    // Must come before IsTimerActive is set: while not counting, this just stores the length and
    // arms the finish, without touching the remaining time.
    UpdateTotalTime(total);
    IsTimerActive = true;
    RemainingTime = TotalTime;
    OnTimerStarted();
    // Assigning drops any subscription an OnTimerStarted override made.
    _timerUpdateHandle = kit::Observables::EveryUpdate().DelayFrame(1).Subscribe([this](int64_t) { UpdateTimer(); });
}

void CooldownHandler::UpdateTimer() {
    if (IsTimerActive) {
        UpdateRemainingTime(RemainingTime - engine::Time::deltaTime());
    }
}

void CooldownHandler::StopTimer() {
    if (!IsTimerActive) {
        return;
    }
    // The state is cleared before the events, so listeners already see an idle timer with zero
    // times.
    _timerUpdateHandle.Dispose();
    IsTimerActive = false;
    RemainingTime = 0.0;
    TotalTime = 0.0;
    OnTimerAborted();
    OnAborted.Raise(*this);
}

void CooldownHandler::PauseTimer() {
    if (!IsTimerActive) {
        return;
    }
    IsTimerActive = false;
    OnPaused.Raise(*this);
}

void CooldownHandler::ResumeTimer() {
    // Only a paused countdown has a tick to continue with; turning an idle or
    // finished timer "active" would leave it counting for ever.
    if (!IsTimerActive && _timerUpdateHandle.Active()) {
        IsTimerActive = true;
    }
}

void CooldownHandler::ResetTimer() {
    _timerUpdateHandle.Dispose();
    IsTimerActive = false;
    // Disarmed, a later UpdateRemainingTime(0) raises no finish.
    _shouldTriggerFinishEvent = false;
    RemainingTime = 0.0;
    TotalTime = 0.0;
}

void CooldownHandler::RemoveAllListeners() {
    OnFinished.Clear();
    OnAborted.Clear();
    OnPaused.Clear();
    OnUpdate.Clear();
}

void CooldownHandler::UpdateTotalTime(double seconds) {
    if (seconds < 0.0) {
        return;
    }
    const bool counting = IsTimerActive;
    const double oldTotal = TotalTime;
    _shouldTriggerFinishEvent = true;
    TotalTime = seconds;
    if (!counting) {
        return;
    }
    double remaining = seconds - oldTotal + RemainingTime;
    if (seconds - oldTotal <= 0.0) {
        // With total 5 and 2 left, a new total of 2 gives -1, which becomes 0 and finishes the
        // countdown.
        remaining = std::clamp(remaining, 0.0, seconds);
    }
    UpdateRemainingTime(remaining);
}

void CooldownHandler::UpdateRemainingTime(double seconds) {
    // std::clamp needs an upper bound that is not below the lower one.
    if (TotalTime < 0.0) {
        StopTimer();
        return;
    }
    RemainingTime = std::clamp(seconds, 0.0, TotalTime);
    OnTimerUpdate();
    OnUpdate.Raise(RemainingTime);
    if (RemainingTime <= 0.0 && _shouldTriggerFinishEvent) {
        // Disarmed and set idle before the callbacks, so a listener that sets the time to 0 gets
        // no second finish, and one that starts a new countdown does not have it undone here.
        _shouldTriggerFinishEvent = false;
        RemainingTime = 0.0;
        _timerUpdateHandle.Dispose();
        IsTimerActive = false;
        OnTimerFinished();
        OnFinished.Raise(*this);
    }
}

} // namespace Game::Core
