/*
 * Runs a countdown to a wall-clock time as a coroutine that reads the clock once at its start and
 * then subtracts game time. Starting again first stops the previous routine, so two never count at
 * once.
 */
#include "game/core/util/time/TimerComponentBase.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

void TimerComponentBase::RunTimer(float waitSec) {
    RunTimer(kit::DateTime::Now().AddSeconds(waitSec));
}

void TimerComponentBase::RunTimer(kit::DateTime targetTime) {
    _routine->Stop();
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    IsTimerActive = true;
    auto routine = [this, targetTime]() { return Countdown(targetTime); };
    *_routine = CoroutineRunner::Of(*this).Start(routine, "TimerComponentBase");
}

kit::Task<> TimerComponentBase::Countdown(kit::DateTime targetTime) {
    double remaining = (targetTime - kit::DateTime::Now()).TotalSeconds();
    OnTimerStarted();
    while (remaining > 0.0) {
        co_await kit::Delay(TextUpdateTime);
        remaining -= engine::Time::deltaTime();
        // With 0.02 s left and a step of 0.03 s the value is negative: it is not shown, and the
        // finish follows.
        if (remaining > 0.0) {
            SetTimerValue(kit::TimeSpan::FromSeconds(remaining));
        }
    }
    IsTimerActive = false;
    OnTimerFinished();
    OnFinished->Invoke();
}

} // namespace Game::Core
