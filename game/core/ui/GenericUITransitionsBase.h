#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Transient.h"
#include "game/core/ui/TransitionItem.h"
#include "game/core/ui/UITransition.h"
#include "kit/di/IInjectable.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"

namespace Lumarth::UIFramework {

// A configurable transition: one timed sequence over a list of UI items for
// the intro and one for the outro. Items move, scale or hand a part of the
// sequence to an ITransitionable element; such a "callback" item delays the
// intro items after it by the length of its own sequence. Unlike the simple
// transitions it follows the game's time scale.
//
// Intro timing: an item starts at TweenPosition + _sequenceInitDelay + the
// callback lengths before it, and the whole sequence starts after
// _sequenceFinalDelay; with the defaults and items spaced by _tweenInterval
// the k-th item starts at 0.2 + 0.05 k seconds. Outro items start at their
// TweenPosition; the sequence lasts at least _sequenceInitDelay and ends
// _sequenceFinalDelay after its last item.
class GenericUITransitionsBase : public UITransition, public kit::IInjectable {
public:
    // Only order the authoring tools' display.
    static constexpr int GlobalVariablesIndex = 0;
    static constexpr int GlobalUpdatesButtonsIndex = 1;
    static constexpr int IntrosListIndex = 2;
    static constexpr int CopyIntroToOutroButton = 3;
    static constexpr int OutrosListIndex = 4;
    static constexpr int PlayButtons = 5;

    std::vector<TransitionItem> _introTransitions;
    std::vector<TransitionItem> _outroTransitions;
    float _sequenceFinalDelay = 0.1f;
    float _sequenceInitDelay = 0.1f;
    // Authoring only: one spacing, duration and ease for all items.
    float _tweenInterval = 0.05f;
    float _tweenGlobalDuration = 0.1f;
    kit::Ease _globalEaseType = kit::Ease::OutQuad;

    // The target is not used: the items are the list's.
    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    // An empty outro list finishes at once and leaves a running sequence alone.
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

    // Subclasses with services of their own take them here; the members are
    // filled from the latest scene container when the transition starts.
    void Inject(kit::DiContainer& container) override;

    // Authoring operations; they only rewrite the lists.
    void UpdateIntroIntervals();
    void UpdateOutroIntervals();
    void UpdateIntroEaseTypes();
    void UpdateOutroEaseTypes();
    void UpdateIntroDurations();
    void UpdateOutroDurations();
    void UpdateAllCachedPositions();
    void CopyIntroToOutro();
    void CheckIfFadeIsActive();

    float CallbackDelays() const { return _callbackDelays; }

protected:
    void Start() override;

private:
    // The item's tween, or an empty sequence for a callback item without an
    // ITransitionable. Throws std::out_of_range for an unknown type.
    kit::Sequence GetTween(TransitionItem& item, bool isIntro);
    void InsertFades(kit::Sequence& sequence, const TransitionItem& item, float at, bool isIntro);

    float _callbackDelays = 0.0f;
    engine::Transient<kit::Sequence> _transitionsSequence;
};

} // namespace Lumarth::UIFramework
