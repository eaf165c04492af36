/*
 * Builds an animated item and switches its canvas-group fading on or off. AddCanvasGroup and
 * RemoveCanvasGroup change FadeTarget and HasFading together, except that adding to an item whose
 * target is gone leaves the item as it was.
 */
#include "game/core/ui/TransitionItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Lumarth::UIFramework {

TransitionItem::TransitionItem(engine::RectTransform* targetUIItem, UITransitionType transitionType,
                               float tweenPosition, float tweenDuration, float delay, kit::Ease easeType,
                               bool hasFading, engine::Vector2 targetPos, float targetScale, bool hasReverseFade)
    : TargetUIItem(targetUIItem), TransitionType(transitionType), TargetPos(targetPos), TargetScale(targetScale),
      HasFading(hasFading), ReverseFade(hasReverseFade), EaseType(easeType), TweenDuration(tweenDuration),
      TweenPosition(tweenPosition), Delay(delay) {
    // The group is looked up, not created. When the target has none, FadeTarget stays null while
    // HasFading is true, so the two have to be checked separately.
    if (hasFading && targetUIItem) {
        FadeTarget = targetUIItem->GetComponent<engine::CanvasGroup>();
    }
}

void TransitionItem::AddCanvasGroup() {
    engine::RectTransform* target = TargetUIItem.Get();
    if (!target) {
        return;
    }
    engine::CanvasGroup* group = target->GetComponent<engine::CanvasGroup>();
    // A group already on the target is reused, and _canvasGroupWasAdded is set just for one
    // created here.
    if (!group) {
        group = target->gameObject()->AddComponent<engine::CanvasGroup>();
        _canvasGroupWasAdded = true;
    }
    FadeTarget = group;
    HasFading = true;
    _hasNoCanvasGroupWarning = false;
}

void TransitionItem::RemoveCanvasGroup() {
    if (engine::CanvasGroup* group = FadeTarget.Get()) {
        engine::Object::Destroy(group);
    }
    FadeTarget = nullptr;
    HasFading = false;
    _canvasGroupWasAdded = false;
}

} // namespace Lumarth::UIFramework
