/*
 * Changes a ship's forward force over time in a coroutine, holds it, then calls back. The
 * constructor starts the coroutine at once, and the two share a Run through a shared_ptr. Dispose
 * unlinks and cancels that Run and drops the task's reference; the coroutine's own reference keeps
 * the Run alive until it ends.
 */
#include "game/battle/units/world/UnitMovementTask.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Math.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// What the detached run shares with its task: the task itself (cleared when
// it is disposed), its cancellation and its pause flag.
struct UnitMovementTask::Run {
    UnitMovementTask* task = nullptr;
    engine::Ref<ShipGameUnit> unit;
    float targetForce = 0.0f;
    float duration = 0.0f;
    float waitTime = 0.0f;
    bool isPaused = false;
    kit::CancellationTokenSource cts;
};

UnitMovementTask::UnitMovementTask(ShipGameUnit& targetUnit, float targetForce, float duration, float waitTime,
                                   Callback onComplete)
    : _targetUnit(&targetUnit), _targetForce(targetForce), _duration(duration), _waitTime(waitTime),
      _onComplete(std::move(onComplete)), _run(std::make_shared<Run>()) {
    _run->task = this;
    _run->unit = &targetUnit;
    _run->targetForce = targetForce;
    _run->duration = duration;
    _run->waitTime = waitTime;
    RunAsync(_run).SetName("UnitMovementTask " + targetUnit.gameObject()->name()).Forget();
}

UnitMovementTask::~UnitMovementTask() {
    Dispose();
}

void UnitMovementTask::Dispose() {
    if (!_run) {
        return;
    }
    // The coroutine reads this pointer before it calls back, so clearing it also rules out a
    // callback into a disposed task. A second Dispose, such as the destructor's, finds _run empty
    // and returns.
    _run->task = nullptr;
    _run->cts.Cancel();
    _run.reset();
}

void UnitMovementTask::SetPauseState(bool isPaused) {
    if (_run) {
        _run->isPaused = isPaused;
    }
}

kit::Task<> UnitMovementTask::RunAsync(std::shared_ptr<Run> run) {
    const kit::CancellationToken token = run->cts.Token();
    ShipGameUnit* ship = run->unit.Get();
    if (ship == nullptr) {
        co_return;
    }
    float elapsed = 0.0f;
    // Read once, so every step interpolates from the same force and not from the one the last step
    // set.
    const float start = ship->ForwardForce();
    while (!token.IsCancellationRequested() && elapsed < run->duration) {
        if (!run->isPaused) {
            // The ship can go during the wait for a frame, so the reference is resolved again
            // before each use.
            ship = run->unit.Get();
            if (ship == nullptr) {
                co_return;
            }
            // The loop condition keeps duration above zero here. With start 10, target 30 and
            // duration 2, an elapsed time of 0.5 gives share 0.25 and force 15.
            const float share = std::min(elapsed / run->duration, 1.0f);
            ship->SetSpeed(start + share * (run->targetForce - start), ship->TurningForce());
            const kit::MainLoop* loop = kit::MainLoop::Current();
            elapsed += loop ? loop->GetTime().deltaTime : 0.0f;
        }
        if (co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow()) {
            co_return;
        }
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (run->waitTime > 0.0f) {
        // 0.0625 s is 62.5 ms and rounds to the even 62, so the hold lasts 0.062 s.
        const double milliseconds = kit::Math::Round(static_cast<double>(run->waitTime) * 1000.0);
        auto hold = kit::Delay(milliseconds / 1000.0, kit::DelayType::Scaled, kit::Phase::Update, token)
                        .SuppressCancellationThrow();
        if (co_await hold) {
            co_return;
        }
    }
    UnitMovementTask* task = run->task;
    if (token.IsCancellationRequested() || task == nullptr) {
        co_return;
    }
    // The task may be gone once the callback returns; a copy calls it.
    const Callback onComplete = task->_onComplete;
    if (onComplete) {
        onComplete(*task);
    }
}

} // namespace Game::Units
