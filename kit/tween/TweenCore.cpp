/*
 * Moves a tween's playhead and turns each move into value changes, loop turns and callbacks. A
 * top-level tween enters through Step or Complete, a nested one through Seek; going forward they
 * meet in Advance, which calls Goto to walk the cycles and then settles completion. Callbacks can
 * kill the tween at many points, so `killed` is tested again after them. Completion and cleanup
 * requested during a step wait until RunPending, while a plain kill takes effect at once.
 * TweenerCore at the end maps a cycle time to an eased value.
 */
#include "kit/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "kit/core/Log.h"

namespace kit::detail {

namespace {
constexpr const char* kNestedWarning = "A tween inside a sequence is controlled through its sequence";
} // namespace

TweenCore::TweenCore(TweenRunner* owner, int64_t frame, Ease defaultEase)
    : ease(defaultEase), runner(owner), createdFrame(frame) {}

double TweenCore::FullDuration() const {
    const double cycle = CycleDuration();
    // Tested before the loop count, so an endless loop of zero-length cycles lasts 0 and not
    // infinity.
    if (cycle <= kTweenTimeTolerance) {
        return 0.0;
    }
    return loops < 0 ? std::numeric_limits<double>::infinity() : cycle * std::max(loops, 1);
}

bool TweenCore::IsAncestorOrSelf(const TweenCore* other) const {
    // Climbs from `other` through its parents, so it finds this core at any depth of nesting. A
    // null `other` gives false.
    for (const TweenCore* t = other; t; t = t->parent) {
        if (t == this) {
            return true;
        }
    }
    return false;
}

uint64_t TweenCore::AddDoneWatcher(std::function<void()> watcher) {
    const uint64_t id = _nextWatcher++;
    _doneWatchers.emplace_back(id, std::move(watcher));
    return id;
}

void TweenCore::RemoveDoneWatcher(uint64_t id) {
    std::erase_if(_doneWatchers, [id](const auto& w) { return w.first == id; });
}

void TweenCore::NotifyDone() {
    // Runs the watchers once, whether completion or a kill comes first. The list is moved out
    // beforehand, so a watcher may add or remove watchers without disturbing the loop.
    if (_doneNotified) {
        return;
    }
    _doneNotified = true;
    auto watchers = std::move(_doneWatchers);
    _doneWatchers.clear();
    for (auto& [id, watcher] : watchers) {
        if (watcher) {
            watcher();
        }
    }
}

void TweenCore::Fire(TweenEvent event) {
    auto& slot = callbacks[static_cast<int>(event)];
    if (slot) {
        // A copy: the callback may replace itself or kill the tween.
        auto callback = slot;
        callback();
    }
}

void TweenCore::Start() {
    // Set first, so a setting changed from OnStart is already too late. Capture runs before the
    // callback, so OnStart cannot alter the start value that was read.
    started = true;
    Capture();
    Fire(TweenEvent::Start);
}

// --- top level -----------------------------------------------------------

void TweenCore::Step(double dt) {
    if (killed || paused || complete) {
        return;
    }
    if (linked && link.expired()) {
        Kill(false);
        return;
    }
    // While this is set, Complete() and Kill(true) called from callbacks are only noted, and
    // Release is put off, because the callback being run may belong to this tween. It must be
    // cleared before RunPending, whose Complete() would otherwise be put off again.
    _inStep = true;
    try {
        StepInside(dt);
    } catch (...) {
        _inStep = false;
        throw;
    }
    _inStep = false;
    RunPending();
}

void TweenCore::StepInside(double dt) {
    if (!delayDone) {
        elapsedDelay += dt;
        if (elapsedDelay + kTweenTimeTolerance < delay) {
            return;
        }
        // What is left after the delay is played in the same frame: with a 0.25 s delay and 0.1 s
        // frames, the third frame passes on 0.05 s.
        dt = std::max(0.0, elapsedDelay - delay);
        delayDone = true;
    }
    const bool first = !started;
    if (first) {
        Start();
        if (killed) {
            return;
        }
    }
    const double full = FullDuration();
    double to = position + dt;
    // Snaps to the exact end so that the comparison in Advance sees completion despite rounding in
    // the summed deltas.
    if (to >= full - kTweenTimeTolerance) {
        to = full;
    }
    Advance(position, to, first || fresh, true, false);
}

void TweenCore::Complete() {
    if (killed || complete) {
        return;
    }
    if (parent) {
        Log::Warning(kNestedWarning);
        return;
    }
    if (_inStep) {
        _pendingComplete = true;
        return;
    }
    _inStep = true;
    try {
        CompleteInside();
    } catch (...) {
        _inStep = false;
        throw;
    }
    _inStep = false;
    RunPending();
}

void TweenCore::CompleteInside() {
    delayDone = true;
    const bool first = !started;
    if (first) {
        Start();
        if (killed) {
            return;
        }
    }
    double end = FullDuration();
    if (loops < 0) {
        // An endless loop ends with its current cycle.
        const double cycle = CycleDuration();
        end = position;
        if (cycle > kTweenTimeTolerance) {
            // From 2.3 s with 1 s cycles this gives 3.0. Exactly 2.0 also gives 3.0, since a
            // boundary belongs to the cycle that follows.
            end = (std::floor((position + kTweenTimeTolerance) / cycle) + 1.0) * cycle;
        }
    }
    // Without wrap, the playhead stays at the cycle's end and does not reset to the start of the
    // next. The last argument forces completion, which an endless loop's infinite length would
    // never bring.
    Advance(position, end, first || fresh, false, true);
}

void TweenCore::Kill(bool withComplete) {
    if (killed) {
        return;
    }
    if (parent) {
        Log::Warning(kNestedWarning);
        return;
    }
    if (withComplete) {
        if (_inStep) {
            _pendingComplete = true;
            _pendingKill = true;
            return;
        }
        Complete();
        // With auto-kill on, Complete() has already killed the tween, and OnKill must not fire
        // twice.
        if (killed) {
            return;
        }
    }
    MarkKilled(true);
    if (!_inStep) {
        Release();
    }
}

void TweenCore::RunPending() {
    // Completion comes before the kill, since a killed tween can no longer complete. Each flag is
    // cleared before it is acted on, because Complete() runs this method again.
    if (_pendingComplete) {
        _pendingComplete = false;
        Complete();
    }
    if (_pendingKill) {
        _pendingKill = false;
        MarkKilled(true);
    }
    if (killed) {
        Release();
    }
}

void TweenCore::MarkKilled(bool notify) {
    if (killed) {
        return;
    }
    // Set before any callback, so a Kill from within OnKill returns at once. Children go first and
    // bypass Kill, which refuses nested tweens.
    killed = true;
    ForEachChild([notify](TweenCore& child) { child.MarkKilled(notify); });
    if (notify) {
        Fire(TweenEvent::Kill);
        NotifyDone();
    }
}

void TweenCore::Release() {
    if (_released) {
        return;
    }
    _released = true;
    // Dropping the callbacks also breaks the ownership cycle of a callback that captured a handle
    // to its own tween.
    for (auto& callback : callbacks) {
        callback = nullptr;
    }
    _doneWatchers.clear();
    ReleaseMore();
}

// --- shared by both ---------------------------------------------------------

void TweenCore::Advance(double from, double to, bool inclusive, bool wrap, bool finish) {
    // Stored before Goto, so callbacks fired on the way already see the new position.
    position = to;
    fresh = false;
    Goto(from, to, inclusive, wrap);
    if (killed) {
        return;
    }
    Fire(TweenEvent::Update);
    if (killed) {
        return;
    }
    if (finish || to >= FullDuration()) {
        complete = true;
        Fire(TweenEvent::Complete);
        NotifyDone();
        // A nested tween is left alive after completing, because its sequence may loop or play it
        // back.
        if (!killed && autoKill && !parent) {
            Kill(false);
        }
    }
}

void TweenCore::Goto(double from, double to, bool inclusive, bool wrap) {
    const double cycle = CycleDuration();
    // A cycle without length has no time to walk: forward it applies its end and counts as one
    // loop, backwards it applies its start.
    if (cycle <= kTweenTimeTolerance) {
        if (to >= from) {
            ApplyCycle(0.0, 0.0, inclusive);
            if (killed) {
                return;
            }
            completedLoops = 1;
            Fire(TweenEvent::StepComplete);
        } else {
            ApplyStart();
        }
        return;
    }
    const int64_t lastCycle = loops < 0 ? std::numeric_limits<int64_t>::max() : std::max(loops, 1) - 1;
    auto clampCycle = [lastCycle](double c) {
        return static_cast<int64_t>(std::clamp(c, 0.0, static_cast<double>(std::min<int64_t>(lastCycle, INT_MAX))));
    };

    if (to >= from) {
        // The tolerance puts a start lying just short of a boundary into the next cycle, so a
        // sliver of the finished one is not played again.
        int64_t c = clampCycle(std::floor((from + kTweenTimeTolerance) / cycle));
        double pos = from;
        bool incl = inclusive;
        while (true) {
            const double cycleStart = static_cast<double>(c) * cycle;
            const double cycleEnd = cycleStart + cycle;
            const bool reachesEnd = to >= cycleEnd - kTweenTimeTolerance;
            const double segmentEnd = reachesEnd ? cycleEnd : to;
            const double lf = std::clamp(pos - cycleStart, 0.0, cycle);
            const double lt = std::clamp(segmentEnd - cycleStart, 0.0, cycle);
            // Odd yoyo cycles are mirrored: with a 0.5 s cycle, moving from 0.7 to 0.8 s plays 0.3
            // back to 0.2.
            if (loopType == LoopType::Yoyo && c % 2 == 1) {
                ApplyCycle(cycle - lf, cycle - lt, false);
            } else {
                ApplyCycle(lf, lt, incl);
            }
            if (killed || !reachesEnd) {
                return;
            }
            completedLoops = static_cast<int>(std::min<int64_t>(c + 1, INT_MAX));
            Fire(TweenEvent::StepComplete);
            // The last cycle stops at its end values. A wrap instead goes straight into the next
            // cycle, even with no time left over.
            if (killed || c >= lastCycle || (!wrap && to <= cycleEnd + kTweenTimeTolerance)) {
                return;
            }
            ++c;
            pos = cycleEnd;
            // `to` may lie a tolerance below the boundary; raising it keeps the next segment from
            // having a negative length.
            to = std::max(to, cycleEnd);
            if (loopType == LoopType::Restart) {
                ApplyStart();
                if (killed) {
                    return;
                }
                // A restarted cycle includes its first instant, so things at time 0 happen again.
                // A yoyo has just played its turning point and must not repeat it.
                incl = true;
            } else {
                incl = false;
            }
        }
    }

    // Backwards: only a nested tween, inside a sequence playing back.
    int64_t c = clampCycle(std::ceil((from - kTweenTimeTolerance) / cycle) - 1.0);
    // Going back, a boundary belongs to the cycle that ends there: from 1.0 s with 0.5 s cycles,
    // `c` is 1, not 2. No StepComplete fires in this direction.
    double pos = from;
    while (true) {
        const double cycleStart = static_cast<double>(c) * cycle;
        const bool reachesStart = to <= cycleStart + kTweenTimeTolerance;
        const double segmentEnd = reachesStart ? cycleStart : to;
        const double lf = std::clamp(pos - cycleStart, 0.0, cycle);
        const double lt = std::clamp(segmentEnd - cycleStart, 0.0, cycle);
        if (loopType == LoopType::Yoyo && c % 2 == 1) {
            ApplyCycle(cycle - lf, cycle - lt, false);
        } else {
            ApplyCycle(lf, lt, false);
        }
        if (killed) {
            return;
        }
        if (!reachesStart || c == 0) {
            completedLoops = static_cast<int>(std::min<int64_t>(c, INT_MAX));
            return;
        }
        --c;
        pos = cycleStart;
    }
}

// --- nested ----------------------------------------------------------------

void TweenCore::Seek(double relFrom, double relTo) {
    if (killed) {
        return;
    }
    // Times are relative to the tween's own place and may lie outside it: below 0 is before its
    // start, beyond its length is after its end.
    const bool forward = relTo >= relFrom;
    const double full = FullDuration();
    if (full <= kTweenTimeTolerance) {
        // No length: it is either before its moment or done.
        if (forward) {
            if (relTo < -kTweenTimeTolerance) {
                return;
            }
            if (!started) {
                Start();
                if (killed) {
                    return;
                }
            }
            if (!complete) {
                // The final true marks it complete, so later forward seeks pass over it until it
                // is undone or rewound.
                Advance(0.0, 0.0, true, true, true);
            }
        } else if (relTo < -kTweenTimeTolerance && started && complete) {
            // Played back to before its moment, the step is undone and can run again on the next
            // forward pass.
            complete = false;
            position = 0.0;
            ApplyStart();
            if (!killed) {
                Fire(TweenEvent::Update);
            }
        }
        return;
    }

    const double lf = std::clamp(relFrom, 0.0, full);
    double lt = std::clamp(relTo, 0.0, full);
    if (lt >= full - kTweenTimeTolerance) {
        lt = full;
    }
    if (forward) {
        const bool first = !started;
        if (first) {
            Start();
            if (killed) {
                return;
            }
        }
        // Skips a tween that is done or that this move does not reach into. A first or rewound one
        // goes on even with no time to play, so its start is applied.
        if (!first && !fresh && (lt <= lf || complete)) {
            return;
        }
        Advance(lf, lt, first || fresh, true, false);
        return;
    }
    if (!started || lt >= lf) {
        return;
    }
    // Cleared so that the next forward pass can reach the end and fire OnComplete again.
    complete = false;
    position = lt;
    Goto(lf, lt, false, true);
    if (!killed) {
        Fire(TweenEvent::Update);
    }
}

void TweenCore::RewindToStart() {
    if (!started || killed) {
        return;
    }
    // `started` stays set, so the next cycle reuses the captured start value and does not fire
    // OnStart again. `fresh` makes its first move include time 0.
    ApplyStart();
    position = 0.0;
    complete = false;
    completedLoops = 0;
    fresh = true;
}

// --- value tweens ------------------------------------------------------------

TweenerCore::TweenerCore(TweenRunner* owner, int64_t frame, Ease defaultEase, std::unique_ptr<ITweenValue> value,
                         double duration)
    : TweenCore(owner, frame, defaultEase), _value(std::move(value)),
      _duration(std::isfinite(duration) && duration > 0.0 ? duration : 0.0) {}

void TweenerCore::Capture() {
    if (_value) {
        _value->Capture(relative);
    }
}

void TweenerCore::ApplyCycle(double, double to, bool) {
    if (_value) {
        // The value depends on the target time alone, so the range's start is ignored. A tween
        // without length goes straight to its end value.
        const double t = _duration > kTweenTimeTolerance ? to / _duration : 1.0;
        _value->Apply(Easing::Evaluate(ease, t, overshoot));
    }
}

void TweenerCore::ApplyStart() {
    if (_value) {
        // For a zero-length tween this is the one way back, as ApplyCycle gives it the end value
        // whatever the time.
        _value->Apply(Easing::Evaluate(ease, 0.0, overshoot));
    }
}

} // namespace kit::detail
