/*
 * Plays a configured scale or move tween on its object, started either by enabling it or by a
 * public call, depending on the trigger type. Each transition finishes the previous sequence, puts
 * the object at its start value if one is set, and then stores the new sequence in the shared
 * state.
 */
#include "game/menus/common/GenericUITweener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void GenericUITweener::Awake() {
    _state->rectTransform = GetComponent<engine::RectTransform>();
}

void GenericUITweener::OnEnable() {
    if (_transitionTriggerType == UITransitionTriggerType::WhenEnabled) {
        StartTransition();
    }
}

void GenericUITweener::TriggerStateTransition() {
    // A call is ignored if the tweener is set to another trigger, so it cannot restart a
    // transition that belongs to enabling.
    if (_transitionTriggerType == UITransitionTriggerType::OnPublicCall) {
        StartTransition();
    }
}

void GenericUITweener::StartTransition() {
    switch (_transitionType) {
    case UITransitionType::Scale:
        ScaleTransition();
        break;
    case UITransitionType::Move:
        MoveTransition();
        break;
    case UITransitionType::Fade:
        break;
    }
}

bool GenericUITweener::HasStart() const {
    const engine::Vector3 v = _startFrom;
    // Compares the squared length, so a start shorter than 0.00001 counts as not set. A start of
    // exactly zero therefore cannot be requested: the tween begins at the current value instead.
    return v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f;
}

void GenericUITweener::MoveTransition() {
    _state->sequence.Kill(true);
    engine::RectTransform* rect = _state->rectTransform.Get();
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(gameObject());
    // The start position applies at once, so the object already waits there during the initial
    // delay.
    if (rect && HasStart()) {
        rect->SetAnchoredPosition(engine::Vector2(_startFrom.x, _startFrom.y));
    }
    sequence.Insert(_initialDelay, engine::UiTweens::DOAnchorPos(rect, engine::Vector2(_moveTo.x, _moveTo.y),
                                                                 _transitionDuration)
                                       .SetEase(_easeType));
    _state->sequence = sequence;
}

void GenericUITweener::ScaleTransition() {
    _state->sequence.Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // Repeats without end, going back and forth between the start scale and 1. The delay is part
    // of the sequence that loops, not a wait ahead of it.
    sequence.SetTarget(gameObject()).SetLoops(-1, kit::LoopType::Yoyo);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (HasStart()) {
        transform()->SetLocalScale(_startFrom);
        if (group) {
            // Despite its name, _fadeTarget is the alpha the group starts from; the fade below
            // ends at 1.
            group->SetAlpha(_fadeTarget);
        }
    }
    sequence.Insert(_initialDelay,
                    engine::TransformTweens::DOScale(transform(), 1.0f, _transitionDuration).SetEase(_easeType));
    if (_hasFade) {
        sequence.Insert(_initialDelay, engine::UiTweens::DOFade(group, 1.0f, _transitionDuration).SetEase(_easeType));
    }
    _state->sequence = sequence;
}

} // namespace Game::Menus
