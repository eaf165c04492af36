/*
 * Animates a single UI element by moving or scaling it, either when it is enabled or on an
 * explicit call, depending on its trigger setting. Both motions get a fresh sequence from
 * NewSequence, which kills the running one, and store it in _sequence for the next kill. A start
 * value of zero means that the element begins from wherever it is.
 */
#include "game/core/ui/GenericUITweener.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

bool IsSet(engine::Vector3 start) {
    return start.x * start.x + start.y * start.y + start.z * start.z >= 1e-10f;
}

} // namespace

void GenericUITweener::Awake() {
    *_rectTransform = GetComponent<engine::RectTransform>();
}

void GenericUITweener::OnEnable() {
    if (_transitionTriggerType == UITransitionTriggerType::WhenEnabled) {
        StartTransition();
    }
}

void GenericUITweener::OnDestroy() {
    _sequence->Kill();
}

// Does nothing for an element set to start when enabled, so callers need not check the trigger
// type.
void GenericUITweener::TriggerStateTransition() {
    if (_transitionTriggerType == UITransitionTriggerType::OnPublicCall) {
        StartTransition();
    }
}

void GenericUITweener::StartTransition() {
    switch (_transitionType) {
    case UITransitionType::Scale:
        ScaleTransition();
        return;
    case UITransitionType::Move:
        MoveTransition();
        return;
    case UITransitionType::Fade:
        return;
    }
}

// The caller must store the result in _sequence, or neither the next transition nor OnDestroy can
// kill it through that member.
kit::Sequence GenericUITweener::NewSequence() {
    _sequence->Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // Tied to the element: OnDestroy kills it, and so does a kill by target.
    sequence.SetTarget(this);
    return sequence;
}

void GenericUITweener::MoveTransition() {
    kit::Sequence sequence = NewSequence();
    engine::RectTransform* rect = _rectTransform->Get();
    if (rect != nullptr && IsSet(_startFrom)) {
        // Applied at once and not after the delay, so the element waits at its start position.
        rect->SetAnchoredPosition(engine::Vector2(_startFrom.x, _startFrom.y));
    }
    sequence.Insert(_initialDelay, engine::UiTweens::DOAnchorPos(rect, engine::Vector2(_moveTo.x, _moveTo.y),
                                                                 _transitionDuration)
                                       .SetEase(_easeType));
    *_sequence = sequence;
}

void GenericUITweener::ScaleTransition() {
    kit::Sequence sequence = NewSequence();
    // Looping is set on the whole sequence, so scale and fade swing back and forth together.
    sequence.SetLoops(-1, kit::LoopType::Yoyo);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (IsSet(_startFrom)) {
        transform()->SetLocalScale(_startFrom);
        if (group != nullptr) {
            // Despite its name, _fadeTarget is the alpha the fade starts from; it ends at 1. It is
            // applied only along with a set start scale.
            group->SetAlpha(_fadeTarget);
        }
    }
    sequence.Insert(_initialDelay, engine::TransformTweens::DOScale(transform(), engine::Vector3(1.0f),
                                                                    _transitionDuration)
                                       .SetEase(_easeType));
    // Uses the same delay, duration and ease as the scale, which keeps the two in step.
    if (_hasFade && group != nullptr) {
        sequence.Insert(_initialDelay, engine::UiTweens::DOFade(group, 1.0f, _transitionDuration).SetEase(_easeType));
    }
    *_sequence = sequence;
}

} // namespace Game::Core::UI
