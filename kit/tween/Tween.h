#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/tween/Easing.h"

namespace kit {

namespace detail {
class TweenCore;
struct TweenAccess;
enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };
} // namespace detail

// How a looping tween starts its next cycle: from the start again, or by
// playing back to the start (a yoyo; two cycles make one back-and-forth).
enum class LoopType { Restart, Yoyo };

// A handle to a tween or a sequence. Handles are cheap to copy; all copies
// name the same tween. A handle outlives its tween safely: once the tween is
// killed (or has completed and was killed automatically) every call on the
// handle does nothing and IsActive() is false. A default-constructed handle
// names nothing.
//
// Timing, for the game's frame loop (see TweenRunner):
//   - a tween first moves in a later frame than the one it was created in;
//   - each frame it moves by that frame's delta (scaled, or unscaled with
//     SetUpdate(true)); time left over when a delay, a loop cycle or a step
//     of a sequence ends in mid-frame is spent on what comes next;
//   - callbacks: OnStart once, when the delay is over (after the start value
//     was read); OnStepComplete at the end of each loop cycle, with that
//     cycle's end values set; OnUpdate once per frame after the values are
//     set; OnComplete when the last cycle ends; OnKill when the tween goes
//     (also right after completing, unless auto-kill is off). In the frame a
//     one-cycle tween ends: OnStepComplete, OnUpdate, OnComplete, OnKill.
// A tween inside a sequence is driven by the sequence: it cannot be killed,
// completed or paused on its own, and its delay becomes part of its place in
// the sequence.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    int CompletedLoops() const;
    // Seconds of one cycle, or of all cycles (infinity for endless loops).
    double Duration(bool includeLoops = true) const;
    const void* Target() const;

    // Kill(true) first completes the tween (values at their end, OnComplete).
    void Kill(bool complete = false) const;
    // Jumps to the end: the remaining callbacks of a sequence fire on the way,
    // then OnComplete. An endless loop ends at the end of its current cycle.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Moves a tween made with SetManualUpdate by one frame of its owner's:
    // `deltaTime`, or `unscaledDeltaTime` for a tween on unscaled time.
    // Anything else (a tween the runner moves, a nested one, an ended one)
    // is left alone. A throwing callback is logged and kills the tween.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) const;

    // A handle whose disposal kills the tween, to tie it to an owner's
    // CompositeDisposable.
    [[nodiscard]] Disposable ToDisposable(bool complete = false) const;

    bool operator==(const Tween& other) const { return _core == other._core; }

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyEase(Ease ease, double overshoot);
    void ApplyUpdate(bool ignoreTimeScale);
    void ApplyManualUpdate(bool manual);
    void ApplyTarget(const void* target);
    void ApplyAutoKill(bool autoKill);
    void ApplyLink(std::weak_ptr<const void> owner);
    void ApplyCallback(detail::TweenEvent event, std::function<void()> callback);

    detail::TweenCore* Core() const { return _core.get(); }
    const std::shared_ptr<detail::TweenCore>& SharedCore() const { return _core; }

    std::shared_ptr<detail::TweenCore> _core;

    friend class Sequence;
    friend class TweenRunner;
    friend struct detail::TweenAccess;
};

// The settings every tween kind shares, chainable:
//   Tweens::To(...).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Delay, loops, update mode and link are read when the tween starts; set them
// right after creating it.
template <typename Self>
class TweenOps : public Tween {
public:
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // loops -1 repeats for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    Self& SetEase(Ease ease, double overshoot = Easing::DefaultOvershoot) {
        ApplyEase(ease, overshoot);
        return self();
    }
    // true: unscaled time, so the tween runs on while the game is paused or
    // slowed.
    Self& SetUpdate(bool ignoreTimeScale) {
        ApplyUpdate(ignoreTimeScale);
        return self();
    }
    // true: the runner leaves it alone and its owner moves it each frame
    // with ManualUpdate, so it advances exactly when the owner does.
    Self& SetManualUpdate(bool manual = true) {
        ApplyManualUpdate(manual);
        return self();
    }
    // The object the tween animates, for Tweens::Kill(target) and friends.
    Self& SetTarget(const void* target) {
        ApplyTarget(target);
        return self();
    }
    // With auto-kill off a completed tween stays (and can be inspected).
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return self();
    }
    // Ties the tween to an owner's life: once the owner is gone the tween is
    // killed (without completing) before it would next move.
    Self& SetLink(std::weak_ptr<const void> owner) {
        ApplyLink(std::move(owner));
        return self();
    }
    Self& OnStart(std::function<void()> callback) { return Callback(detail::TweenEvent::Start, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return Callback(detail::TweenEvent::Update, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) { return Callback(detail::TweenEvent::StepComplete, std::move(callback)); }
    Self& OnComplete(std::function<void()> callback) { return Callback(detail::TweenEvent::Complete, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return Callback(detail::TweenEvent::Kill, std::move(callback)); }
    // Disposing the owner kills the tween.
    Self& AddTo(CompositeDisposable& owner) {
        owner.Add(ToDisposable());
        return self();
    }

protected:
    TweenOps() = default;
    explicit TweenOps(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Callback(detail::TweenEvent event, std::function<void()> callback) {
        ApplyCallback(event, std::move(callback));
        return self();
    }
};

} // namespace kit
