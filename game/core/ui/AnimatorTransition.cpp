/*
 * Plays a named animator state and runs a completion callback once when it ends, is aborted or
 * cannot be played. Play numbers each transition and starts WaitForState, which polls the animator
 * and then calls Finish with that number. Abort calls Finish directly. Finish ignores a number
 * that is no longer current, so the callback runs at most once whichever path arrives first.
 */
#include "game/core/ui/AnimatorTransition.h"

#include <utility>

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/util/GameLog.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Lumarth::UIFramework {
namespace {

// Polls once per frame, from the call on. Holds the transition by reference
// to its life, and its generation: a newer Play or an Abort has taken over
// when the generation moved on, and this wait just ends.
kit::Task<> WaitForState(engine::Ref<AnimatorTransition> transition, engine::Ref<engine::Animator> animator,
                         std::string stateName, std::function<bool()> stillCurrent, std::function<void()> finish) {
    while (stillCurrent()) {
        engine::Animator* live = animator.Get();
        if (!live || !transition) {
            break;
        }
        const engine::AnimatorStateInfo info = live->GetCurrentAnimatorStateInfo(0);
        // Strictly above 1, so a state standing at exactly 1.0 is polled for one more frame.
        if (!info.IsName(stateName) || info.normalizedTime > 1.0f) {
            break;
        }
        co_await kit::NextFrame();
    }
    // An animator that has gone still completes the transition, so its caller is not left waiting;
    // a transition that has gone completes nothing.
    if (transition && stillCurrent()) {
        finish();
    }
}

} // namespace

void AnimatorTransition::AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Play(target, openAnimationStateName, std::move(onTransitionCompleteCallback));
}

void AnimatorTransition::AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Play(target, closeAnimationStateName, std::move(onTransitionCompleteCallback));
}

void AnimatorTransition::Play(engine::Transform* target, const std::string& stateName, std::function<void()> callback) {
    // A newer transition replaces the running wait without finishing it.
    const uint64_t generation = ++_wait->generation;
    _wait->running = true;
    *_onComplete = std::move(callback);
    _animator = target ? target->GetComponent<engine::Animator>() : nullptr;
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        Game::Core::GameLog::LogError("UIFrame", "AnimatorTransition needs an animator on " +
                                                     (target ? target->name() : std::string("a missing target")));
        // Runs the callback before Play returns, so callers must be ready for a completion inside
        // AnimateOpen or AnimateClose.
        Finish(generation);
        return;
    }
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    const int hash = engine::Animator::StringToHash(stateName);
    int layer = -1;
    for (int i = 0; i < animator->layerCount(); ++i) {
        if (animator->HasState(i, hash)) {
            layer = i;
            break;
        }
    }
    animator->Play(stateName, layer, 0.0f);
    // A zero step makes the new state current at once. The wait first looks during this same call,
    // and finding another state there would end the transition immediately.
    animator->Advance(0.0f);
    // The lambdas outlive this call, so they hold a Ref that can turn empty instead of a bare
    // this.
    engine::Ref<AnimatorTransition> self(this);
    auto stillCurrent = [self, generation] {
        const AnimatorTransition* transition = self.Get();
        return transition && transition->_wait->running && transition->_wait->generation == generation;
    };
    auto finish = [self, generation] {
        if (AnimatorTransition* transition = self.Get()) {
            transition->Finish(generation);
        }
    };
    WaitForState(self, _animator, stateName, stillCurrent, finish).Forget();
}

void AnimatorTransition::Finish(uint64_t generation) {
    if (!_wait->running || _wait->generation != generation) {
        return;
    }
    // Cleared, and the callback moved out, before the call: the callback may start a new Play on
    // this object, and clearing afterwards would stop that one. An Abort from inside the callback
    // finds nothing to run.
    _wait->running = false;
    std::function<void()> callback = std::exchange(*_onComplete, nullptr);
    if (callback) {
        callback();
    }
}

void AnimatorTransition::Abort() {
    if (_wait->running) {
        // The animator itself is left where it is; the pending wait ends at its next poll because
        // running is now false.
        Finish(_wait->generation);
    }
}

} // namespace Lumarth::UIFramework
