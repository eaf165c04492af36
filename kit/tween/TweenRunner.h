#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/TweenValue.h"
#include "kit/tween/Tweener.h"

namespace kit {

namespace detail {
class TweenCore;
}

// Moves the main loop's tweens once a frame, in the update phase at
// PhaseOrder::Tweens: first every tween in scaled time, then every tween in
// unscaled time, each group in creation order. A tween created in a frame
// first moves in the next one. A tween whose callback, getter or setter throws
// is logged and killed; the others go on. When the loop goes, its tweens are
// killed silently (no callbacks run during shutdown).
// Game code reaches it through Tweens; tests and tools may use it directly.
class TweenRunner : public LoopService {
public:
    explicit TweenRunner(MainLoop& loop);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Tweener CreateTweener(std::unique_ptr<ITweenValue> value, float duration);
    Sequence CreateSequence();

    // Of the tweens and sequences started on their own (not nested) whose
    // target is `target`; the counts say how many were affected.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    size_t ActiveCount() const;

    // The ease of value tweens that are not given one (sequences ease
    // linearly). Out-quad until changed.
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

private:
    void Update();
    template <typename F>
    int ForTarget(const void* target, F&& action);

    MainLoop& _loop;
    std::vector<std::shared_ptr<detail::TweenCore>> _active;
    PhaseHook _hook;
    Ease _defaultEase = Ease::OutQuad;
};

} // namespace kit
