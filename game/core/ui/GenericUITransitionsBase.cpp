/*
 * Builds a timed sequence from a list of items, one list for opening and one for closing, and
 * keeps it so that the next run or Abort can kill it. AnimateOpen and AnimateClose ask GetTween
 * for each item's motion, insert it at the item's time and let InsertFades add an alpha fade
 * beside it. Callback items feed their length into _callbackDelays, which pushes back the intro
 * items that follow. The remaining methods only prepare the lists, and CachedPos and FadeTarget
 * must be filled before move and fade items can play properly.
 */
#include "game/core/ui/GenericUITransitionsBase.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/ITransitionable.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tween/Tweens.h"

namespace Lumarth::UIFramework {
namespace {

// Null when the target is gone or carries no such component; GetTween then leaves the item's
// sequence empty.
ITransitionable* TransitionableOf(const TransitionItem& item) {
    engine::RectTransform* target = item.TargetUIItem.Get();
    return target ? target->GetComponent<ITransitionable>() : nullptr;
}

std::string Text(engine::Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

} // namespace

// Without a latest scene container nothing is injected and Inject is not called.
void GenericUITransitionsBase::Start() {
    if (kit::DiContainer* container =
            Game::Core::PKSceneContext::GetContainerFor(Game::Core::SceneContextType::Latest)) {
        container->Inject(static_cast<kit::IInjectable&>(*this));
    }
}

void GenericUITransitionsBase::Inject(kit::DiContainer&) {}

// The item must have a live target, which both callers check first. The start pose is applied
// here, while the sequence is being built, so an item already stands in it during its delay. Each
// result is wrapped in a sequence of its own, so the caller can insert it and hang callbacks on it
// whatever the item type.
kit::Sequence GenericUITransitionsBase::GetTween(TransitionItem& item, bool isIntro) {
    kit::Sequence wrapper = kit::Tweens::Sequence();
    engine::RectTransform* target = item.TargetUIItem.Get();
    switch (item.TransitionType) {
    case UITransitionType::scale: {
        // Scale 1 is the resting size. With a TargetScale of 0.8 the intro grows from 0.8 to 1 and
        // the outro shrinks from 1 to 0.8.
        const float from = isIntro ? item.TargetScale : 1.0f;
        const float to = isIntro ? 1.0f : item.TargetScale;
        target->SetLocalScale(engine::Vector3(from));
        // The tween reads and writes through a Ref, so a target destroyed halfway is skipped
        // instead of being touched through a dangling pointer.
        engine::Ref<engine::RectTransform> scaled(target);
        wrapper.Append(
            kit::Tweens::To<engine::Vector3>([scaled] { return scaled ? scaled->localScale() : engine::Vector3(1.0f); },
                                             [scaled](engine::Vector3 scale) {
                                                 if (engine::RectTransform* live = scaled.Get()) {
                                                     live->SetLocalScale(scale);
                                                 }
                                             },
                                             engine::Vector3(to), item.TweenDuration)
                .SetTarget(target)
                .SetDelay(item.Delay)
                .SetEase(item.EaseType));
        break;
    }
    case UITransitionType::move: {
        // CachedPos is the resting place and TargetPos the place off it: the intro travels from
        // TargetPos to CachedPos, the outro back again.
        target->SetAnchoredPosition(isIntro ? item.TargetPos : item.CachedPos);
        wrapper.Append(
            engine::UiTweens::DOAnchorPos(target, isIntro ? item.CachedPos : item.TargetPos, item.TweenDuration)
                .SetDelay(item.Delay)
                .SetEase(item.EaseType));
        break;
    }
    case UITransitionType::callback: {
        if (ITransitionable* element = TransitionableOf(item)) {
            TransitionCallbackStruct part = element->StartTransitions(isIntro);
            // Added after the caller has worked out this item's own start, so it delays only later
            // items. An outro adds to it as well, but AnimateClose does not read the sum and
            // AnimateOpen resets it.
            _callbackDelays += part.SeqLength;
            wrapper.Append(part.Sequence);
        }
        break;
    }
    default:
        throw std::out_of_range("TransitionType");
    }
    return wrapper;
}

// Adds two tweens around the given time: a zero-length one that sets the starting alpha just
// before it, and the real fade just after. For 0.1 they sit at 0.09 and 0.11, so the starting
// alpha is in place when the fade begins. An item without a FadeTarget gets no fade even if
// HasFading is on.
void GenericUITransitionsBase::InsertFades(kit::Sequence& sequence, const TransitionItem& item, float at,
                                           bool isIntro) {
    engine::CanvasGroup* group = item.FadeTarget.Get();
    if (!item.HasFading || !group) {
        return;
    }
    // The intro fades in (out when reversed); the outro the other way.
    const bool fadeIn = isIntro != item.ReverseFade;
    sequence.Insert(at - 0.01f, engine::UiTweens::DOFade(group, fadeIn ? 0.0f : 1.0f, 0.0f));
    sequence.Insert(at + 0.01f, engine::UiTweens::DOFade(group, fadeIn ? 1.0f : 0.0f, item.TweenDuration));
}

void GenericUITransitionsBase::AnimateOpen(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    // The previous run is killed before GetTween sets any start pose, so an old tween cannot write
    // over the new one.
    _transitionsSequence->Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    *_transitionsSequence = sequence;
    // Reset on each opening; otherwise a screen opened a second time would still carry the delays
    // of the first.
    _callbackDelays = 0.0f;
    for (TransitionItem& item : _introTransitions) {
        engine::RectTransform* target = item.TargetUIItem.Get();
        if (!target) {
            kit::Log::Warning("Target ui item was not assigned!");
            continue;
        }
        // Only the callback items before this one delay it.
        const float start = item.TweenPosition + _sequenceInitDelay + _callbackDelays;
        // Must come after start is computed, because GetTween adds this item's own length. With
        // items at 0 and 0.05 and a first part of 0.3 s, the starts are 0.1 and 0.05 + 0.1 + 0.3 =
        // 0.45.
        kit::Sequence tween = GetTween(item, true);
        engine::Ref<engine::RectTransform> restarted(target);
        if (item.EnableOnActivation) {
            tween.OnStart([restarted] {
                if (engine::RectTransform* live = restarted.Get()) {
                    // Switching the object off and on enables its components afresh, so a
                    // GenericUITweener set to WhenEnabled starts over as the item appears.
                    live->gameObject()->SetActive(false);
                    live->gameObject()->SetActive(true);
                }
            });
        }
        // Set for move and scale items too: any target with an ITransitionable hears that its
        // intro is over. The outro sends no such notice.
        tween.OnComplete([restarted] {
            if (engine::RectTransform* live = restarted.Get()) {
                if (auto* element = live->GetComponent<ITransitionable>()) {
                    element->OnTransitionFinished();
                }
            }
        });
        sequence.Insert(start, tween);
        InsertFades(sequence, item, item.TweenPosition + _sequenceInitDelay, true);
    }
    // Prepended last so that it shifts everything already inserted: with the defaults an item
    // inserted at 0.1 plays at 0.2.
    sequence.PrependInterval(_sequenceFinalDelay);
    sequence.OnComplete([done = std::move(onTransitionCompleteCallback)] {
        if (done) {
            done();
        }
    });
}

void GenericUITransitionsBase::AnimateClose(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    if (_outroTransitions.empty()) {
        if (onTransitionCompleteCallback) {
            // Runs inside this call, so the caller must be ready for completion before
            // AnimateClose returns.
            onTransitionCompleteCallback();
        }
        return;
    }
    _transitionsSequence->Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    *_transitionsSequence = sequence;
    // Items go in at absolute times: this only makes the sequence last at
    // least that long.
    sequence.AppendInterval(_sequenceInitDelay);
    for (TransitionItem& item : _outroTransitions) {
        if (!item.TargetUIItem.Get()) {
            kit::Log::Warning("Target ui item was not assigned!");
            continue;
        }
        sequence.Insert(item.TweenPosition, GetTween(item, false));
        InsertFades(sequence, item, item.TweenPosition, false);
    }
    // Appended after the inserts, so it counts from the end of the longest item: one ending at
    // 0.25 gives a total of 0.35 s.
    sequence.AppendInterval(_sequenceFinalDelay);
    sequence.OnComplete([done = std::move(onTransitionCompleteCallback)] {
        if (done) {
            done();
        }
    });
}

// May be called before anything has played; the stored sequence is then just an empty one.
void GenericUITransitionsBase::Abort() {
    _transitionsSequence->Kill(true);
}

// Spaces the items by list order, overwriting positions set by hand: with 0.05 they become 0,
// 0.05, 0.1 and so on. Callback lengths are not included, since AnimateOpen adds them.
void GenericUITransitionsBase::UpdateIntroIntervals() {
    for (size_t i = 0; i < _introTransitions.size(); ++i) {
        _introTransitions[i].TweenPosition = _tweenInterval * static_cast<float>(i);
    }
}

void GenericUITransitionsBase::UpdateOutroIntervals() {
    for (size_t i = 0; i < _outroTransitions.size(); ++i) {
        _outroTransitions[i].TweenPosition = _tweenInterval * static_cast<float>(i);
    }
}

void GenericUITransitionsBase::UpdateIntroEaseTypes() {
    for (TransitionItem& item : _introTransitions) {
        item.EaseType = _globalEaseType;
    }
}

void GenericUITransitionsBase::UpdateOutroEaseTypes() {
    for (TransitionItem& item : _outroTransitions) {
        item.EaseType = _globalEaseType;
    }
}

// Callback items take their length from their element, so for them this changes only the fade.
void GenericUITransitionsBase::UpdateIntroDurations() {
    for (TransitionItem& item : _introTransitions) {
        item.TweenDuration = _tweenGlobalDuration;
    }
}

void GenericUITransitionsBase::UpdateOutroDurations() {
    for (TransitionItem& item : _outroTransitions) {
        item.TweenDuration = _tweenGlobalDuration;
    }
}

// Run it while the items stand in their resting places: what is read here becomes the end of the
// intro move and the start of the outro move. Items without a target keep their old value.
void GenericUITransitionsBase::UpdateAllCachedPositions() {
    for (auto* list : {&_introTransitions, &_outroTransitions}) {
        for (TransitionItem& item : *list) {
            if (engine::RectTransform* target = item.TargetUIItem.Get()) {
                item.CachedPos = target->anchoredPosition();
                kit::Log::Info("Cached position : " + Text(item.CachedPos));
            }
        }
    }
}

// Replaces the outro list. Fields not assigned below, such as ReverseFade, FadeTarget and
// CachedPos, keep a new item's defaults, so fades and moves need CheckIfFadeIsActive and
// UpdateAllCachedPositions afterwards.
void GenericUITransitionsBase::CopyIntroToOutro() {
    _outroTransitions.clear();
    for (const TransitionItem& intro : _introTransitions) {
        TransitionItem copy;
        copy.TargetUIItem = intro.TargetUIItem;
        copy.TransitionType = intro.TransitionType;
        copy.TargetPos = intro.TargetPos;
        copy.TargetScale = intro.TargetScale;
        copy.HasFading = intro.HasFading;
        copy.EaseType = intro.EaseType;
        copy.TweenDuration = intro.TweenDuration;
        copy.TweenPosition = intro.TweenPosition;
        copy.Delay = intro.Delay;
        _outroTransitions.push_back(copy);
    }
}

// Looks for the group on the target itself, not on its parents or children. Finding none clears
// FadeTarget, which makes InsertFades skip the item; items with HasFading off are left as they
// are.
void GenericUITransitionsBase::CheckIfFadeIsActive() {
    for (auto* list : {&_introTransitions, &_outroTransitions}) {
        for (TransitionItem& item : *list) {
            if (!item.HasFading) {
                continue;
            }
            engine::RectTransform* target = item.TargetUIItem.Get();
            engine::CanvasGroup* group = target ? target->GetComponent<engine::CanvasGroup>() : nullptr;
            item.FadeTarget = group;
            item._hasNoCanvasGroupWarning = group == nullptr;
        }
    }
}

} // namespace Lumarth::UIFramework
