#pragma once

// Internal to kit/tween: the state behind tween handles. Game code uses
// Tween, Tweener, Sequence and Tweens.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/tween/Easing.h"
#include "kit/tween/Tween.h"
#include "kit/tween/TweenValue.h"

namespace kit {
class TweenRunner;
}

namespace kit::detail {

// Float frame times do not add up exactly (50 x 0.02f falls short of 1 s); a
// boundary within this many seconds counts as reached.
inline constexpr double kTweenTimeTolerance = 1e-6;

// A tween's timeline: an optional delay, then `loops` cycles of
// CycleDuration() seconds. Position runs over all cycles; a yoyo plays its odd
// cycles backwards. Derived classes say what one cycle does (a value tween
// sets its value, a sequence moves its children).
class TweenCore {
public:
    TweenCore(TweenRunner* runner, int64_t createdFrame, Ease defaultEase);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual double CycleDuration() const = 0;
    // Infinity for endless loops; 0 for a cycle of no length, whatever the loops.
    double FullDuration() const;

    // Top-level tweens, driven by the runner.
    void Step(double dt);
    void Complete();
    void Kill(bool complete);
    // Ends it without completing; notify: whether OnKill runs.
    void MarkKilled(bool notify);
    // Drops the callbacks and whatever they captured, for good.
    void Release();

    // Nested tweens, driven by their sequence: the parent's playhead moved
    // from relFrom to relTo seconds relative to this tween's place in it.
    void Seek(double relFrom, double relTo);
    // A restart loop of the parent begins its next cycle.
    void RewindToStart();

    bool IsAncestorOrSelf(const TweenCore* other) const;

    // Watchers of the end: each is called once, when the tween completes or is
    // killed (whichever comes first; not when its loop shuts down).
    bool Done() const { return killed || complete; }
    uint64_t AddDoneWatcher(std::function<void()> watcher);
    void RemoveDoneWatcher(uint64_t id);

    // Settings.
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    double overshoot = Easing::DefaultOvershoot;
    bool ignoreTimeScale = false;
    const void* target = nullptr;
    bool autoKill = true;
    bool relative = false;
    bool linked = false;
    // Moved only by its owner (Tween::ManualUpdate), never by the runner.
    bool manualUpdate = false;

    // State.
    TweenRunner* runner;
    TweenCore* parent = nullptr;
    int64_t createdFrame;
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    // At the start of a cycle not yet entered: items at its time 0 still fire.
    bool fresh = true;
    int completedLoops = 0;
    double elapsedDelay = 0.0;
    double position = 0.0;

    // Rarely touched, so kept after what every frame reads.
    std::weak_ptr<const void> link;
    std::function<void()> callbacks[5];

protected:
    virtual void Capture() {}
    // Shows the cycle moving from `from` to `to` (seconds into the cycle, in
    // the direction it plays). inclusive: items at `from` itself are due.
    virtual void ApplyCycle(double from, double to, bool inclusive) = 0;
    // Shows the start of a cycle again.
    virtual void ApplyStart() = 0;
    virtual void ReleaseMore() {}
    virtual void ForEachChild(const std::function<void(TweenCore&)>& visit) { (void)visit; }

    void Fire(TweenEvent event);

private:
    void Start();
    void Goto(double from, double to, bool inclusive, bool wrap);
    void Advance(double from, double to, bool inclusive, bool wrap, bool finish);
    void StepInside(double dt);
    void CompleteInside();
    void RunPending();
    void NotifyDone();

    bool _inStep = false;
    bool _pendingComplete = false;
    bool _pendingKill = false;
    bool _released = false;
    bool _doneNotified = false;
    uint64_t _nextWatcher = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> _doneWatchers;
};

// What the awaitables of kit/tween need of a handle beyond its public face.
struct TweenAccess {
    static std::shared_ptr<TweenCore> Core(const Tween& tween) { return tween.SharedCore(); }
};

class TweenerCore final : public TweenCore {
public:
    TweenerCore(TweenRunner* runner, int64_t createdFrame, Ease defaultEase, std::unique_ptr<ITweenValue> value,
                double duration);

    double CycleDuration() const override { return _duration; }

protected:
    void Capture() override;
    void ApplyCycle(double from, double to, bool inclusive) override;
    void ApplyStart() override;
    void ReleaseMore() override { _value.reset(); }

private:
    std::unique_ptr<ITweenValue> _value;
    double _duration;
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore(TweenRunner* runner, int64_t createdFrame);

    double CycleDuration() const override { return _duration; }

    void InsertTween(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    double Duration() const { return _duration; }
    double LastInsert() const { return _lastInsert; }

protected:
    void ApplyCycle(double from, double to, bool inclusive) override;
    void ApplyStart() override;
    void ReleaseMore() override;
    void ForEachChild(const std::function<void(TweenCore&)>& visit) override;

private:
    struct Child {
        double start;
        double end; // fixed once nested: a nested tween's timing cannot change
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    void Place(Child child);
    void MoveChildren(double from, double to, bool inclusive);

    std::vector<Child> _children; // by start time; equal times in the order added
    double _duration = 0.0;
    double _lastInsert = 0.0;
};

} // namespace kit::detail
