/*
 * Parks a coroutine on the current loop's scheduler and decides, pass by pass, when it may go on.
 * A co_await that cannot finish at once goes through Start to Suspend, which notes the frame and
 * earliest pass, joins the phase's list and registers for cancellation. After that either Poll
 * finds the wait due or the token posts it to the ready queue. Both routes end in Run and then
 * await_resume, which throws if the wait was cancelled.
 */
#include "kit/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/core/Log.h"
#include "kit/tasks/OperationCanceledException.h"

namespace kit {

namespace detail {

// Takes over only the token and phase. The handle, target and token node stay behind, so a wait
// may be moved only before Suspend; after that, the scheduler and the node refer to this address.
PhaseWait::PhaseWait(PhaseWait&& other) noexcept
    : ScheduledItem(std::move(other)), _token(std::move(other._token)), _phase(other._phase) {}

bool PhaseWait::CanceledAlready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
    }
    return _canceled;
}

void PhaseWait::Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise, const char* what) {
    _target = &TaskScheduler::Current();
    _handle = handle;
    _promise = promise;
    if (promise) {
        promise->NoteWaiting(what);
    }
    _frame = _target->Loop().GetTime().frameCount;
    _minPass = _target->NextPass(_phase);
    _target->AddWait(_phase, *this);
    // Registered last, with owner set, because OnTokenCanceled ignores a wait that is not yet
    // scheduled.
    _tokenNode.owner = this;
    _token.RegisterNode(_tokenNode);
}

const TimeState& PhaseWait::Time() const { return _target->Loop().GetTime(); }

void PhaseWait::HoldUntil(WakeClock clock, double notBefore) {
    if (Scheduled()) {
        _target->HoldUntil(*this, clock, notBefore);
    }
}

// Runs inside Cancel(), so it only queues the wait. One that is no longer scheduled keeps
// _canceled false and ends normally.
void PhaseWait::OnTokenCanceled() {
    if (!Scheduled() || !TaskScheduler::IsAlive(_target)) {
        return;
    }
    _canceled = true;
    _target->Post(*this);
}

void PhaseWait::Run() {
    // Unregister before Resume: the coroutine may run on and destroy this awaiter, so nothing here
    // may touch members afterwards.
    _tokenNode.Unregister();
    _target->Resume(_handle, _promise);
}

void PhaseWait::ThrowIfCanceled() {
    _tokenNode.Unregister();
    if (_canceled) {
        throw OperationCanceledException(_token);
    }
}

} // namespace detail

void FrameWait::Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise) {
    // Indexed by Kind, so the order must match the enum.
    static constexpr const char* kNames[] = {"Yield", "NextFrame", "DelayFrame"};
    Suspend(handle, promise, kNames[static_cast<int>(_kind)]);
    switch (_kind) {
    case Kind::Yield:
        // The lowest frame number passes Poll's frame test at once, leaving only _minPass to
        // decide.
        _targetFrame = std::numeric_limits<int64_t>::min();
        break;
    case Kind::NextFrame:
        _targetFrame = _frame + 1;
        break;
    case Kind::DelayFrame:
        _targetFrame = _frames <= 0 ? std::numeric_limits<int64_t>::min() : _frame + _frames;
        break;
    }
}

// Both limits count: NextFrame called in a fixed step of frame 2 rejects that frame's update,
// although its pass index is high enough, because the target is frame 3.
bool FrameWait::Poll(const detail::PassInfo& pass) { return pass.index >= _minPass && pass.frame >= _targetFrame; }

double DelayWait::Clock(const TimeState& time) const {
    switch (_type) {
    case DelayType::Scaled:
        return CountsFixedSteps() ? time.fixedTime : time.time;
    case DelayType::Unscaled:
        return time.unscaledTime;
    case DelayType::Realtime:
        return time.realtimeSinceStartup;
    }
    return time.time;
}

void DelayWait::Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise) {
    Suspend(handle, promise, "Delay");
    const TimeState& time = Time();
    if (_type == DelayType::Scaled && !CountsFixedSteps() && time.inFixedTimeStep) {
        // The end is not known yet, so there is no HoldUntil here: Poll must see the first pass to
        // take the start.
        _startPending = true;
    } else {
        _start = Clock(time);
        // Poll cannot be true before the clock reaches the end less the
        // tolerance; the slack keeps rounding from ever skipping a due pass.
        const double tolerance = 1e-6 * std::max(1.0, _seconds);
        const double slack = 1e-9 * (std::abs(_start) + std::abs(_seconds) + 1.0);
        detail::WakeClock clock = detail::WakeClock::Time;
        switch (_type) {
        case DelayType::Scaled:
            clock = CountsFixedSteps() ? detail::WakeClock::FixedTime : detail::WakeClock::Time;
            break;
        case DelayType::Unscaled:
            clock = detail::WakeClock::UnscaledTime;
            break;
        case DelayType::Realtime:
            clock = detail::WakeClock::Realtime;
            break;
        }
        // Delay(1.0) started at clock 0 is held until 0.999998998: 1 less 0.000001 of tolerance
        // and 0.000000002 of slack.
        HoldUntil(clock, _start + _seconds - tolerance - slack);
    }
}

bool DelayWait::Poll(const detail::PassInfo& pass) {
    if (pass.index < _minPass) {
        return false;
    }
    const TimeState& time = Time();
    const double now = Clock(time);
    if (_startPending) {
        // If this first pass is already in a later frame, the test below runs with zero time
        // elapsed.
        _start = now;
        _startPending = false;
        if (pass.frame <= _frame) {
            return false;
        }
    }
    if (!CountsFixedSteps() && pass.frame <= _frame) {
        return false;
    }
    // Keep equal to the tolerance in Start, or the hold could outlast a due pass.
    const double tolerance = 1e-6 * std::max(1.0, _seconds);
    return now - _start + tolerance >= _seconds;
}

// The token is checked first, so a cancelled wait does not call the predicate. A throw here leaves
// the co_await directly, without _error.
bool ConditionWait::await_ready() {
    if (CanceledAlready()) {
        return true;
    }
    return _predicate() == _until;
}

void ConditionWait::Start(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise) {
    Suspend(handle, promise, _until ? "WaitUntil" : "WaitWhile");
}

bool ConditionWait::Poll(const detail::PassInfo& pass) {
    if (pass.index < _minPass) {
        return false;
    }
    try {
        return _predicate() == _until;
    } catch (...) {
        // Poll runs in the scheduler, not in the coroutine, so the error is kept and true returned
        // to wake the task; await_resume rethrows it there.
        _error = std::current_exception();
        return true;
    }
}

void ConditionWait::await_resume() {
    ThrowIfCanceled();
    if (_error) {
        std::rethrow_exception(_error);
    }
}

FrameWait Yield(Phase phase, CancellationToken token) {
    return FrameWait(FrameWait::Kind::Yield, 0, phase, std::move(token));
}
FrameWait Yield(CancellationToken token) { return Yield(Phase::Update, std::move(token)); }

FrameWait NextFrame(Phase phase, CancellationToken token) {
    return FrameWait(FrameWait::Kind::NextFrame, 1, phase, std::move(token));
}
FrameWait NextFrame(CancellationToken token) { return NextFrame(Phase::Update, std::move(token)); }

FrameWait DelayFrame(int frames, Phase phase, CancellationToken token) {
    return FrameWait(FrameWait::Kind::DelayFrame, frames, phase, std::move(token));
}
FrameWait DelayFrame(int frames, CancellationToken token) { return DelayFrame(frames, Phase::Update, std::move(token)); }

FrameWait WaitForEndOfFrame(CancellationToken token) { return Yield(Phase::EndOfFrame, std::move(token)); }

DelayWait Delay(double seconds, DelayType type, Phase phase, CancellationToken token) {
    // Every ordered comparison with NaN is false, so Poll would never return true.
    if (std::isnan(seconds)) {
        // Delays often come from configuration; a broken value must not hang the flow.
        Log::Error("Delay of NaN seconds; waiting for the next frame instead");
        seconds = 0.0;
    }
    return DelayWait(seconds, type, phase, std::move(token));
}
DelayWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, Phase::Update, std::move(token));
}
DelayWait Delay(double seconds, DelayType type, CancellationToken token) {
    return Delay(seconds, type, Phase::Update, std::move(token));
}

ConditionWait WaitUntil(std::function<bool()> predicate, Phase phase, CancellationToken token) {
    // The flag is the predicate result that ends the wait: true here, false for WaitWhile.
    return ConditionWait(std::move(predicate), true, phase, std::move(token));
}
ConditionWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), Phase::Update, std::move(token));
}
ConditionWait WaitWhile(std::function<bool()> predicate, Phase phase, CancellationToken token) {
    return ConditionWait(std::move(predicate), false, phase, std::move(token));
}
ConditionWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), Phase::Update, std::move(token));
}

} // namespace kit
