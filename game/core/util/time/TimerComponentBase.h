#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/CallbackList.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"

namespace Game::Core {

// The countdown label of the menus. The end is a wall-clock time; the
// countdown itself runs in game time, in steps of TextUpdateTime (with the
// default 0.01 s, one step per frame, so the steps add up to the game time
// that passed). Subclasses show the remaining time in SetTimerValue.
class TimerComponentBase : public engine::MonoBehaviour {
public:
    bool IsTimerActive = false;
    float TextUpdateTime = 0.01f;
    // Raised when a countdown reaches its end (not when it is stopped).
    engine::Transient<CallbackList<>> OnFinished;

    void RunTimer(float waitSec);
    // Stops a running countdown (no events); on an inactive object that is
    // all. An end in the past starts and finishes within the call.
    void RunTimer(kit::DateTime targetTime);

protected:
    virtual void SetTimerValue(kit::TimeSpan remaining) { (void)remaining; }
    virtual void OnTimerFinished() {}
    virtual void OnTimerStarted() {}
    // The routine calls back into this component: it must not outlive it.
    void OnDestroy() override { _routine->Stop(); }

private:
    kit::Task<> Countdown(kit::DateTime targetTime);

    engine::Transient<Coroutine> _routine;
};

} // namespace Game::Core
