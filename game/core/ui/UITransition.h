#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneFwd.h"

namespace Lumarth::UIFramework {

// Animates a UI object into and out of view and says when it is done. A
// screen calls Abort() before every AnimateOpen or AnimateClose, so a new
// transition never overlaps an earlier one on the same component.
class UITransition : public engine::MonoBehaviour {
public:
    // The callback runs once, when the object is in view.
    virtual void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) = 0;
    // The callback runs once, when the object is out of view.
    virtual void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) = 0;
    // Ends a running transition at once: its completion work, callback
    // included, runs within the call. A transition that is not running is
    // left alone.
    virtual void Abort() = 0;
};

} // namespace Lumarth::UIFramework
