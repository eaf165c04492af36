/*
 * Plays tweens and callbacks along one timeline. The Sequence methods are a chainable front that
 * does nothing without a core; SequenceCore keeps the children sorted by start time and is filled
 * before it starts. While it plays, ApplyCycle turns a step of the playhead into pieces that end
 * at each child's start or end, and MoveChildren passes each piece on, seeking tweens and running
 * callbacks, forwards or backwards. User callbacks may kill the sequence during a step, so the
 * loops check `killed` and work on copies.
 */
#include "kit/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/Log.h"
#include "kit/tween/TweenCore.h"

namespace kit {

namespace detail {

namespace {
constexpr double kTol = kTweenTimeTolerance;

// NaN, infinity and negative times all become 0, so one bad value cannot spoil the sort order or
// the total duration.
double NonNegative(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }
} // namespace

SequenceCore::SequenceCore(TweenRunner* owner, int64_t frame) : TweenCore(owner, frame, Ease::Linear) {}

// Gatekeeper of every method that adds to the timeline. A child's end and the total are worked out
// on insertion, so later changes would not reach a parent that has already used them. A killed
// sequence refuses without a warning.
bool SequenceCore::CanChange(const char* what) const {
    if (killed) {
        return false;
    }
    if (started || parent) {
        Log::Warning(std::string("A sequence cannot change once it has started or been nested; ") + what +
                     " ignored");
        return false;
    }
    return true;
}

void SequenceCore::Place(Child child) {
    // upper_bound puts a child after those with the same start, so ties play in the order they
    // were added.
    auto pos = std::upper_bound(_children.begin(), _children.end(), child.start,
                                [](double start, const Child& c) { return start < c.start; });
    _children.insert(pos, std::move(child));
}

void SequenceCore::InsertTween(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("adding a tween")) {
        return;
    }
    const char* refusal = nullptr;
    // Must come first: the checks after it dereference the tween.
    if (!tween || tween->killed) {
        refusal = "A killed or empty tween cannot be added to a sequence";
    } else if (tween->parent) {
        refusal = "A tween that is already in a sequence cannot be added to another";
    } else if (tween->started) {
        refusal = "A tween that has started cannot be added to a sequence";
    } else if (tween->IsAncestorOrSelf(this)) {
        refusal = "A sequence cannot contain itself";
    } else if (tween->runner != runner) {
        refusal = "A tween of another main loop cannot be added to this sequence";
    }
    if (refusal) {
        Log::Warning(refusal);
        return;
    }
    // Needs to happen before FullDuration() is used below, as a child needs a finite end.
    if (tween->loops < 0) {
        Log::Warning("A tween looping for ever plays once inside a sequence");
        tween->loops = 1;
    }
    // The tween's delay becomes part of its position: inserted at 2 with a delay of 0.5, it starts
    // at 2.5. The delay is then cleared so that it does not count twice.
    const double start = NonNegative(at) + NonNegative(tween->delay);
    tween->delay = 0.0;
    tween->delayDone = true;
    tween->parent = this;
    _duration = std::max(_duration, start + tween->FullDuration());
    _lastInsert = start;
    Place(Child{start, start + tween->FullDuration(), tween, nullptr});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("adding a callback") || !callback) {
        return;
    }
    // A callback has no length, so its start is also its end. _lastInsert stays as it is, so
    // callbacks do not move the point it marks.
    const double start = NonNegative(at);
    _duration = std::max(_duration, start);
    Place(Child{start, start, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
    if (CanChange("an interval")) {
        // No child is stored; the longer total alone makes the next appended item start later.
        _duration += NonNegative(seconds);
    }
}

void SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("an interval")) {
        return;
    }
    const double shift = NonNegative(seconds);
    // Everything moves by the same amount, so the order holds without sorting.
    for (auto& child : _children) {
        child.start += shift;
        child.end += shift;
    }
    _duration += shift;
    _lastInsert += shift;
}

void SequenceCore::ApplyCycle(double from, double to, bool inclusive) {
    // The sequence's own ease bends the playhead, not the children. Back and Elastic leave [0, 1],
    // hence the clamp. They can also make `to` smaller than `from` in a forward step, which then
    // plays as a backward one. The length check avoids dividing by zero.
    if (ease != Ease::Linear && _duration > kTol) {
        from = std::clamp(_duration * Easing::Evaluate(ease, from / _duration, overshoot), 0.0, _duration);
        to = std::clamp(_duration * Easing::Evaluate(ease, to / _duration, overshoot), 0.0, _duration);
    }
    // A long step (a slow frame, Complete) is cut at every start, end and
    // callback time inside it, so that what happens in it happens in timeline
    // order: a callback at 0.5 runs before a tween that ends at 1.0 completes.
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    // Times at either edge of the step are left out; MoveChildren handles those itself.
    auto inside = [lo, hi](double t) { return t > lo + kTol && t < hi - kTol; };
    std::vector<double> stops;
    for (const auto& child : _children) {
        if (inside(child.start)) {
            stops.push_back(child.start);
        }
        if (child.tween && inside(child.end)) {
            stops.push_back(child.end);
        }
    }
    if (stops.empty()) {
        // The usual frame: nothing starts or ends strictly inside it.
        MoveChildren(from, to, inclusive);
        return;
    }
    if (to >= from) {
        std::sort(stops.begin(), stops.end());
    } else {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    // For a step from 0 to 2 with a callback at 0.5 and a tween from 0 to 1, the pieces are 0 to
    // 0.5, 0.5 to 1 and 1 to 2.
    stops.push_back(to);
    double at = from;
    bool incl = inclusive;
    for (double next : stops) {
        // Skips stops that practically coincide, but never the last one, so the playhead always
        // arrives at `to`.
        if (std::abs(next - at) <= kTol && next != to) {
            continue;
        }
        MoveChildren(at, next, incl);
        if (killed) {
            return;
        }
        at = next;
        // Only the first piece may include its starting point. Otherwise a callback on a cut could
        // run twice, at the end of one piece and the start of the next.
        incl = false;
    }
}

void SequenceCore::MoveChildren(double from, double to, bool inclusive) {
    // Indexing, not iterators: nothing is added while it runs (the sequence is
    // locked), but a callback may kill the whole sequence.
    if (to >= from) {
        for (size_t i = 0; i < _children.size() && !killed; ++i) {
            Child& child = _children[i];
            const double relFrom = from - child.start;
            const double relTo = to - child.start;
            if (relTo < -kTol) {
                break; // this and everything after it lies ahead
            }
            if (!child.tween) {
                // Runs when the step crosses or lands on the callback's time; one exactly at
                // `from` counts only if inclusive.
                const bool passed = inclusive ? relFrom <= kTol : relFrom < -kTol;
                if (passed) {
                    // A copy, because the callback may kill the sequence and so destroy the stored
                    // function while it is running.
                    auto callback = child.callback;
                    callback();
                }
                continue;
            }
            if (from > child.end + kTol) {
                continue; // long done
            }
            // Shares ownership, so the tween outlives its Seek even if the sequence lets go of its
            // children meanwhile.
            auto tween = child.tween;
            tween->Seek(relFrom, relTo);
        }
        return;
    }
    // Backwards the latest start goes first. The ends are not sorted, so children out of reach are
    // skipped one by one rather than ending the loop.
    for (size_t i = _children.size(); i-- > 0 && !killed;) {
        Child& child = _children[i];
        const double relFrom = from - child.start;
        const double relTo = to - child.start;
        if (relFrom < -kTol) {
            continue; // not reached yet
        }
        if (!child.tween) {
            // Going from 1 to 0.5 runs a callback at 0.5; the next piece, from 0.5 to 0, starts on
            // it and does not run it again.
            if (relFrom > kTol && relTo <= kTol) {
                auto callback = child.callback;
                callback();
            }
            continue;
        }
        if (to > child.end + kTol) {
            continue; // ends before the playhead: untouched
        }
        auto tween = child.tween;
        tween->Seek(relFrom, relTo);
    }
}

void SequenceCore::ApplyStart() {
    // Last to first, so that of several tweens on one value the earliest one's
    // start value is what remains.
    for (size_t i = _children.size(); i-- > 0 && !killed;) {
        if (auto tween = _children[i].tween) {
            tween->RewindToStart();
        }
    }
}

void SequenceCore::ReleaseMore() {
    // The list is emptied before any child is released, so code that reaches this sequence during
    // a Release finds no children.
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children) {
        if (child.tween) {
            child.tween->Release();
        }
    }
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& visit) {
    for (auto& child : _children) {
        if (child.tween) {
            visit(*child.tween);
        }
    }
}

} // namespace detail

namespace {
// Unchecked cast: valid only while the core behind a Sequence really is a SequenceCore. Null stays
// null, which the callers test for.
detail::SequenceCore* AsSequence(detail::TweenCore* core) { return static_cast<detail::SequenceCore*>(core); }
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(Core())) {
        // Starts at the current total, so after everything added so far, trailing intervals
        // included.
        s->InsertTween(s->Duration(), tween.SharedCore());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(Core())) {
        // Starts together with the tween added last, after that tween's own delay, because the
        // delay was folded into its start.
        s->InsertTween(s->LastInsert(), tween.SharedCore());
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto* s = AsSequence(Core())) {
        s->InsertTween(seconds, tween.SharedCore());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(Core())) {
        s->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(Core())) {
        s->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(Core())) {
        // Placed at the current end without lengthening it, so a tween appended next starts at the
        // same time, and the callback comes first.
        s->InsertCallback(s->Duration(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* s = AsSequence(Core())) {
        s->InsertCallback(seconds, std::move(callback));
    }
    return *this;
}

} // namespace kit
