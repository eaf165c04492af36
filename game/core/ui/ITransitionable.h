#pragma once

#include "kit/tween/Sequence.h"

namespace Lumarth::UIFramework {

// A sequence an element hands to a generic transition, with its length.
struct TransitionCallbackStruct {
    kit::Sequence Sequence;
    float SeqLength = 0.0f;
};

// A UI element that runs its own part of a generic transition (badges,
// tokens, shop sections).
class ITransitionable {
public:
    virtual ~ITransitionable() = default;
    // Builds (and hands over) the element's own sequence for the intro or the outro.
    virtual TransitionCallbackStruct StartTransitions(bool isIntro) = 0;
    // The intro tween of the item that carries the element has completed.
    virtual void OnTransitionFinished() = 0;

protected:
    ITransitionable() = default;
    ITransitionable(const ITransitionable&) = default;
    ITransitionable& operator=(const ITransitionable&) = default;
};

} // namespace Lumarth::UIFramework
