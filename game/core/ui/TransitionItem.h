#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UITransitionType.h"
#include "kit/tween/Easing.h"

namespace Lumarth::UIFramework {

// One animated item of a generic transition. The off-view values (TargetPos,
// TargetScale) are where the intro starts and the outro ends; CachedPos is
// the in-view position the authoring tools captured.
struct TransitionItem {
    // Only order the authoring tools' display.
    static constexpr int TransitionPropertyIndex = 0;
    static constexpr int FadePropertyIndex = 1;
    static constexpr int MMFFeedbackPropertyIndex = 2;

    engine::Ref<engine::RectTransform> TargetUIItem;
    UITransitionType TransitionType = UITransitionType::scale;
    engine::Vector2 TargetPos{0.0f};
    float TargetScale = 0.0f;
    bool HasFading = false;
    engine::Ref<engine::CanvasGroup> FadeTarget;
    bool ReverseFade = false;
    // Kept with the item; the transition does not use them.
    bool HasMMFFeedback = false;
    engine::Ref<engine::Component> _mmfPlayer;
    // Restart the item's object when its intro tween starts.
    bool EnableOnActivation = false;
    kit::Ease EaseType = kit::Ease::OutQuad;
    float TweenDuration = 0.15f;
    float TweenPosition = 0.0f; // start time in the sequence
    float Delay = 0.0f;         // extra delay inside the item's tween
    engine::Vector2 CachedPos{0.0f};
    bool _hasNoCanvasGroupWarning = false;
    bool _canvasGroupWasAdded = false;

    TransitionItem() = default;
    TransitionItem(engine::RectTransform* targetUIItem, UITransitionType transitionType, float tweenPosition,
                   float tweenDuration, float delay, kit::Ease easeType, bool hasFading, engine::Vector2 targetPos,
                   float targetScale, bool hasReverseFade);

    // Authoring: gives the target a canvas group and fades it.
    void AddCanvasGroup();
    // Authoring: removes the fade target and stops fading.
    void RemoveCanvasGroup();
};

} // namespace Lumarth::UIFramework
