/*
 * Owns the list of live tweens and sequences and steps them from one hook in the loop's update
 * phase. Creation only appends to the list; Update makes two passes over it, then sweeps out what
 * was killed or nested. Until that sweep such an entry stays in the list, so the lookups by target
 * and the count test both flags themselves.
 */
#include "kit/tween/TweenRunner.h"

#include <exception>
#include <string>
#include <utility>

#include "kit/core/Log.h"
#include "kit/tween/TweenCore.h"

namespace kit {

TweenRunner::TweenRunner(MainLoop& loop) : _loop(loop) {
    _hook = _loop.AddHook(Phase::Update, PhaseOrder::Tweens, [this] { Update(); });
}

TweenRunner::~TweenRunner() {
    _hook.Reset();
    // Taken out of the member first: releasing callbacks destroys their captures, and anything
    // those call back into finds an empty list, not one being walked.
    auto active = std::move(_active);
    for (auto& core : active) {
        core->MarkKilled(false);
        // Another shared_ptr may keep the core alive past the runner, so its back pointer is
        // cleared.
        core->runner = nullptr;
        core->Release();
    }
}

Tweener TweenRunner::CreateTweener(std::unique_ptr<ITweenValue> value, float duration) {
    auto core = std::make_shared<detail::TweenerCore>(this, _loop.GetTime().frameCount, _defaultEase, std::move(value),
                                                      duration);
    _active.push_back(core);
    return Tweener(std::move(core));
}

Sequence TweenRunner::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>(this, _loop.GetTime().frameCount);
    _active.push_back(core);
    return Sequence(std::move(core));
}

void TweenRunner::Update() {
    const TimeState& time = _loop.GetTime();
    const int64_t frame = time.frameCount;
    // Tweens created while this runs (by callbacks) wait for the next frame.
    const size_t count = _active.size();
    for (int pass = 0; pass < 2; ++pass) {
        const bool unscaled = pass == 1;
        const double dt = unscaled ? time.unscaledDeltaTime : time.deltaTime;
        // Indexed, not iterated: a callback that creates a tween appends to the list and may
        // reallocate it, while the core itself stays put on the heap.
        for (size_t i = 0; i < count; ++i) {
            detail::TweenCore* core = _active[i].get();
            if (core->killed || core->parent || core->manualUpdate || core->ignoreTimeScale != unscaled ||
                core->createdFrame >= frame) {
                continue;
            }
            try {
                core->Step(dt);
            } catch (const std::exception& e) {
                Log::Error(std::string("A tween threw and was killed: ") + e.what());
                // Only flags it, without OnKill; the sweep below releases it in this same update.
                core->MarkKilled(false);
            } catch (...) {
                Log::Error("A tween threw and was killed");
                core->MarkKilled(false);
            }
        }
    }
    // Stable compaction that also covers tweens added during the passes: with A killed, [A, B, C]
    // becomes [B, C], so creation order holds.
    size_t kept = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        auto& core = _active[i];
        if (core->killed) {
            core->Release();
            continue;
        }
        if (core->parent) {
            continue; // now driven by its sequence
        }
        if (kept != i) {
            _active[kept] = std::move(core);
        }
        ++kept;
    }
    _active.resize(kept);
}

template <typename F>
int TweenRunner::ForTarget(const void* target, F&& action) {
    // Copies the owning pointers first, since an action can run callbacks that append to the list
    // and would invalidate a loop over it.
    std::vector<std::shared_ptr<detail::TweenCore>> matching;
    for (const auto& core : _active) {
        if (!core->killed && !core->parent && (target == nullptr || core->target == target)) {
            matching.push_back(core);
        }
    }
    int affected = 0;
    for (auto& core : matching) {
        // An earlier one's callbacks may already have ended it.
        if (!core->killed) {
            action(*core);
            ++affected;
        }
    }
    return affected;
}

int TweenRunner::Kill(const void* target, bool complete) {
    // ForTarget takes null as a wildcard, so without this check a null target would reach every
    // live top-level tween.
    if (!target) {
        return 0;
    }
    return ForTarget(target, [complete](detail::TweenCore& core) { core.Kill(complete); });
}

int TweenRunner::Complete(const void* target) {
    if (!target) {
        return 0;
    }
    return ForTarget(target, [](detail::TweenCore& core) { core.Complete(); });
}

int TweenRunner::KillAll(bool complete) {
    return ForTarget(nullptr, [complete](detail::TweenCore& core) { core.Kill(complete); });
}

bool TweenRunner::IsTweening(const void* target) const {
    for (const auto& core : _active) {
        // The last test keeps null from matching tweens that were never given a target.
        if (!core->killed && !core->parent && core->target == target && target) {
            return true;
        }
    }
    return false;
}

size_t TweenRunner::ActiveCount() const {
    size_t count = 0;
    for (const auto& core : _active) {
        count += !core->killed && !core->parent ? 1 : 0;
    }
    return count;
}

} // namespace kit
