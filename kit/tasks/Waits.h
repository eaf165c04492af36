#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "kit/core/MainLoop.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/SuppressCancellation.h"
#include "kit/tasks/TaskPromiseBase.h"
#include "kit/tasks/TaskScheduler.h"

// Waits on the main loop, resumed by the loop's TaskScheduler in the phase they
// name (Update unless told otherwise), at PhaseOrder::Tasks: after the scene's
// components of that phase, before streams and tweens.
//
// Exactly when each resumes, with frame N the frame of the call (frameCount when
// called between two ticks, so "next frame" from outside the loop is the next
// Tick), and a "pass" one run of a phase (one per frame, one per fixed step for
// FixedUpdate):
//   Yield(phase)         the next pass of `phase` that has not started yet. From
//                        an update component or task: update of N+1. From a
//                        fixed step or between ticks: the coming update.
//   NextFrame(phase)     the first pass of `phase` in frame N+1 or later (for
//                        FixedUpdate: the first fixed step of a later frame).
//   DelayFrame(n, phase) the first pass of `phase` in frame N+n or later; n <= 0
//                        is Yield.
//   Delay(s, type, phase) the first pass of `phase`, in a frame after N, at which
//                        the chosen clock has advanced by at least s since the
//                        call (within a microsecond per second of delay, which
//                        absorbs float frame times):
//                          Scaled    TimeState::time of the frame (stands still at
//                                    timeScale 0, runs twice as fast at 2);
//                          Unscaled  TimeState::unscaledTime;
//                          Realtime  TimeState::realtimeSinceStartup.
//                        At 60 fps a scaled 1 s delay started in update of frame
//                        N (or between ticks after it) resumes in update of
//                        N+60. A scaled delay in the FixedUpdate phase counts
//                        fixed steps instead: 1 s is 50 steps of 0.02 s after the
//                        call, frames regardless. s <= 0 waits for the next frame;
//                        +infinity never ends; NaN logs an error and acts as 0.
//   WaitUntil(pred, phase) / WaitWhile(pred, phase)
//                        tests `pred` at once, and when it is not yet satisfied
//                        once in every later pass of `phase` (from the next pass
//                        on, as Yield), with no time-out. An exception from `pred`
//                        comes out of the co_await.
// Every wait takes a CancellationToken. Already cancelled: the co_await throws
// OperationCanceledException at once. Cancelled while waiting: the wait leaves its
// list and the task resumes from the scheduler's ready queue, at its next pass of
// any phase, throwing OperationCanceledException. `.SuppressCancellationThrow()`
// turns that into a bool result (true = cancelled).
//
// Waits need a running main loop (MainLoop::Current()); without one the co_await
// throws std::logic_error. g++ 12: keep the awaited expression simple, and hoist
// lambdas into named locals before passing them to WaitUntil / WaitWhile.

namespace kit {

enum class DelayType { Scaled = 0, Unscaled = 1, Realtime = 2 };

namespace detail {

// What every wait shares: the phase, the token, and being resumed either by a
// pass that finds it due or, when cancelled, from the ready queue.
class PhaseWait : public ScheduledItem {
public:
    bool Canceled() const { return _canceled; }

protected:
    PhaseWait(Phase phase, CancellationToken token) : _token(std::move(token)), _phase(phase) {}
    PhaseWait(PhaseWait&& other) noexcept;

    // The token is already cancelled: do not suspend.
    bool CanceledAlready();
    void Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise, const char* what);
    void ThrowIfCanceled();
    const TimeState& Time() const;
    // See TaskScheduler::HoldUntil; only while parked.
    void HoldUntil(WakeClock clock, double notBefore);

    CancellationToken _token;
    Phase _phase;
    uint64_t _minPass = 0;
    int64_t _frame = 0;

private:
    struct TokenNode final : CancellationNode {
        PhaseWait* owner = nullptr;
        void OnCanceled() override { owner->OnTokenCanceled(); }
    };
    void OnTokenCanceled();
    void Run() override;

    TokenNode _tokenNode;
    std::coroutine_handle<> _handle;
    TaskPromiseBase* _promise = nullptr;
    TaskScheduler* _target = nullptr;
    bool _canceled = false;
};

} // namespace detail

// Yield, NextFrame and DelayFrame.
class FrameWait : public detail::PhaseWait {
public:
    enum class Kind { Yield, NextFrame, DelayFrame };
    FrameWait(Kind kind, int frames, Phase phase, CancellationToken token)
        : PhaseWait(phase, std::move(token)), _kind(kind), _frames(frames) {}
    FrameWait(FrameWait&&) noexcept = default;

    bool await_ready() { return CanceledAlready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Start(handle, detail::PromiseOf(handle));
    }
    void await_resume() { ThrowIfCanceled(); }
    SuppressCancellation<FrameWait> SuppressCancellationThrow() && { return SuppressCancellation<FrameWait>(std::move(*this)); }

private:
    void Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise);
    bool Poll(const detail::PassInfo& pass) override;

    Kind _kind;
    int _frames;
    int64_t _targetFrame = 0;
};

class DelayWait : public detail::PhaseWait {
public:
    DelayWait(double seconds, DelayType type, Phase phase, CancellationToken token)
        : PhaseWait(phase, std::move(token)), _seconds(seconds), _type(type) {}
    DelayWait(DelayWait&&) noexcept = default;

    bool await_ready() { return CanceledAlready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Start(handle, detail::PromiseOf(handle));
    }
    void await_resume() { ThrowIfCanceled(); }
    SuppressCancellation<DelayWait> SuppressCancellationThrow() && { return SuppressCancellation<DelayWait>(std::move(*this)); }

private:
    void Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise);
    bool Poll(const detail::PassInfo& pass) override;
    bool CountsFixedSteps() const { return _phase == Phase::FixedUpdate && _type == DelayType::Scaled; }
    double Clock(const TimeState& time) const;

    double _seconds;
    DelayType _type;
    double _start = 0.0;
    // Started inside a fixed step, where TimeState::time reads the step's time:
    // the frame's time is taken at the first pass of this frame instead.
    bool _startPending = false;
};

class ConditionWait : public detail::PhaseWait {
public:
    ConditionWait(std::function<bool()> predicate, bool until, Phase phase, CancellationToken token)
        : PhaseWait(phase, std::move(token)), _predicate(std::move(predicate)), _until(until) {}
    ConditionWait(ConditionWait&&) noexcept = default;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Start(handle, detail::PromiseOf(handle));
    }
    void await_resume();
    SuppressCancellation<ConditionWait> SuppressCancellationThrow() && {
        return SuppressCancellation<ConditionWait>(std::move(*this));
    }

private:
    void Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise);
    bool Poll(const detail::PassInfo& pass) override;

    std::function<bool()> _predicate;
    std::exception_ptr _error;
    bool _until;
};

FrameWait Yield(Phase phase = Phase::Update, CancellationToken token = {});
FrameWait Yield(CancellationToken token);
FrameWait NextFrame(Phase phase = Phase::Update, CancellationToken token = {});
FrameWait NextFrame(CancellationToken token);
FrameWait DelayFrame(int frames, Phase phase = Phase::Update, CancellationToken token = {});
FrameWait DelayFrame(int frames, CancellationToken token);
// The end of the current frame (after late update); the next one's when called
// during or after this frame's end-of-frame pass.
FrameWait WaitForEndOfFrame(CancellationToken token = {});

DelayWait Delay(double seconds, DelayType type = DelayType::Scaled, Phase phase = Phase::Update,
                CancellationToken token = {});
DelayWait Delay(double seconds, CancellationToken token);
DelayWait Delay(double seconds, DelayType type, CancellationToken token);

ConditionWait WaitUntil(std::function<bool()> predicate, Phase phase = Phase::Update, CancellationToken token = {});
ConditionWait WaitUntil(std::function<bool()> predicate, CancellationToken token);
ConditionWait WaitWhile(std::function<bool()> predicate, Phase phase = Phase::Update, CancellationToken token = {});
ConditionWait WaitWhile(std::function<bool()> predicate, CancellationToken token);

} // namespace kit
