#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"

namespace Lumarth::UIFramework {

// Plays an animator state on the target to open ("Show") or close ("Hide")
// and finishes when the state has played once: its normalised time passed 1,
// or the animator left it (a state that loops or moves on ends the wait
// then). The animator runs in unscaled time, so screens animate during a pause.
class AnimatorTransition final : public UITransition {
public:
    std::string openAnimationStateName = "Show";
    std::string closeAnimationStateName = "Hide";

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    // Runs the pending completion now; one that has already run is not run again.
    void Abort() override;

    bool IsRunning() const { return _wait->running; }

private:
    struct Wait {
        uint64_t generation = 0;
        bool running = false;
    };

    void Play(engine::Transform* target, const std::string& stateName, std::function<void()> callback);
    void Finish(uint64_t generation);

    engine::Ref<engine::Animator> _animator;
    engine::Transient<std::function<void()>> _onComplete;
    engine::Transient<Wait> _wait;
};

} // namespace Lumarth::UIFramework
