#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

class ShipGameUnit;

// One ship's dodge: its forward force ramps from the ship's normal force to
// the target force over `duration` seconds of rendered frames, is held for
// `waitTime` seconds of game time (rounded to whole milliseconds, halves to
// even), and then the task calls back. Disposing it (or a ship that is gone)
// ends it without a call back; it never touches the ship after that.
//
// The run is detached from the object: the callback may drop the task that
// called it (the handler does), so the run keeps what it still needs itself.
class UnitMovementTask {
public:
    using Callback = std::function<void(UnitMovementTask&)>;

    UnitMovementTask(ShipGameUnit& targetUnit, float targetForce, float duration, float waitTime, Callback onComplete);
    ~UnitMovementTask();
    UnitMovementTask(const UnitMovementTask&) = delete;
    UnitMovementTask& operator=(const UnitMovementTask&) = delete;

    void Dispose();
    // While set, the ramp waits frame by frame without progress.
    void SetPauseState(bool isPaused);

    ShipGameUnit* TargetUnit() const { return _targetUnit.Get(); }
    float TargetForce() const { return _targetForce; }
    float Duration() const { return _duration; }
    float WaitTime() const { return _waitTime; }

private:
    struct Run;
    static kit::Task<> RunAsync(std::shared_ptr<Run> run);

    engine::Ref<ShipGameUnit> _targetUnit;
    float _targetForce;
    float _duration;
    float _waitTime;
    Callback _onComplete;
    std::shared_ptr<Run> _run;
};

} // namespace Game::Units
