/*
 * Implements the handle: queries and commands that tolerate an empty handle and pass the work to
 * the shared TweenCore. Settings that fix timing go through CanShape and are silently ignored once
 * the tween has started, was killed or sits in a sequence. Ease, target, auto-kill and callbacks
 * can still change while it runs.
 */
#include "kit/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "kit/core/Log.h"
#include "kit/tween/TweenCore.h"

namespace kit {

namespace {
// Settings that shape the timeline are taken when the tween starts; a nested
// tween's are fixed by its place in the sequence.
bool CanShape(const detail::TweenCore* core) { return core && !core->killed && !core->started && !core->parent; }
} // namespace

bool Tween::IsActive() const { return _core && !_core->killed; }

bool Tween::IsPlaying() const { return IsActive() && !_core->paused && !_core->complete; }

// Killing does not clear the flag, so this still answers true after a completed tween was killed
// automatically.
bool Tween::IsComplete() const { return _core && _core->complete; }

int Tween::CompletedLoops() const { return _core ? _core->completedLoops : 0; }

double Tween::Duration(bool includeLoops) const {
    if (!_core) {
        return 0.0;
    }
    return includeLoops ? _core->FullDuration() : _core->CycleDuration();
}

const void* Tween::Target() const { return _core ? _core->target : nullptr; }

void Tween::Kill(bool complete) const {
    if (_core) {
        // A callback may reassign the handle this was called on, so the local copy keeps the core
        // alive until the call returns.
        auto keep = _core;
        keep->Kill(complete);
    }
}

void Tween::Complete() const {
    if (_core) {
        auto keep = _core;
        keep->Complete();
    }
}

void Tween::Pause() const {
    if (_core && !_core->killed) {
        if (_core->parent) {
            Log::Warning("A tween inside a sequence is controlled through its sequence");
            return;
        }
        _core->paused = true;
    }
}

void Tween::Play() const {
    if (_core && !_core->killed && !_core->parent) {
        _core->paused = false;
    }
}

Disposable Tween::ToDisposable(bool complete) const {
    if (!_core) {
        return {};
    }
    // The weak pointer keeps the disposable from prolonging the tween's life; if the core is gone,
    // disposal does nothing.
    return Disposable([weak = std::weak_ptr<detail::TweenCore>(_core), complete] {
        if (auto core = weak.lock()) {
            core->Kill(complete);
        }
    });
}

void Tween::ApplyDelay(float seconds) {
    if (CanShape(Core())) {
        // Negative, infinite and NaN delays become 0.
        _core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    }
}

void Tween::ApplyLoops(int loops, LoopType type) {
    if (CanShape(Core())) {
        // Any negative count means endless and is stored as -1; 0 becomes a single cycle.
        _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _core->loopType = type;
    }
}

void Tween::ApplyEase(Ease ease, double overshoot) {
    // Allowed in mid-run: the next move evaluates the new curve at the current time, so the value
    // can jump.
    if (_core && !_core->killed) {
        _core->ease = ease;
        _core->overshoot = std::isfinite(overshoot) ? overshoot : Easing::DefaultOvershoot;
    }
}

void Tween::ApplyUpdate(bool ignoreTimeScale) {
    if (CanShape(Core())) {
        _core->ignoreTimeScale = ignoreTimeScale;
    }
}

void Tween::ApplyManualUpdate(bool manual) {
    if (CanShape(Core())) {
        _core->manualUpdate = manual;
    }
}

void Tween::ManualUpdate(float deltaTime, float unscaledDeltaTime) const {
    detail::TweenCore* core = Core();
    if (!core || core->killed || core->parent || !core->manualUpdate) {
        return;
    }
    // Held for the step: a callback may drop the owner's last handle.
    const std::shared_ptr<detail::TweenCore> hold = _core;
    try {
        core->Step(core->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween threw and was killed: ") + e.what());
        // Passing false ends the tween and its children without firing OnKill or the done
        // watchers, so no more callbacks run after the failure.
        core->MarkKilled(false);
    } catch (...) {
        Log::Error("A tween threw and was killed");
        core->MarkKilled(false);
    }
}

void Tween::ApplyTarget(const void* target) {
    if (_core && !_core->killed) {
        _core->target = target;
    }
}

void Tween::ApplyAutoKill(bool autoKill) {
    if (_core && !_core->killed) {
        _core->autoKill = autoKill;
    }
}

void Tween::ApplyLink(std::weak_ptr<const void> owner) {
    if (_core && !_core->killed && !_core->parent) {
        _core->link = std::move(owner);
        // An empty weak pointer counts as expired too, so this flag is what tells "never linked"
        // from "owner gone".
        _core->linked = true;
    }
}

void Tween::ApplyCallback(detail::TweenEvent event, std::function<void()> callback) {
    if (_core && !_core->killed) {
        // There is one slot per event: a second call replaces the first callback, and an empty
        // function clears it.
        _core->callbacks[static_cast<int>(event)] = std::move(callback);
    }
}

} // namespace kit
