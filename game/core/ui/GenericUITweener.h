#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"

namespace Game::Core::UI {

// A small authored animation of a UI element: a move of its anchored
// position, played once, or a pulse of its scale (and optionally its canvas
// group's alpha) between a start state and full size, for as long as the
// element lives. It starts when the element is switched on or when its owner
// asks, as authored; a fade tweener does nothing.
class GenericUITweener : public engine::MonoBehaviour {
public:
    enum class UITransitionType { Move = 0, Scale = 1, Fade = 2 };
    // OnSignal has no trigger in this component.
    enum class UITransitionTriggerType { OnSignal = 0, WhenEnabled = 1, OnPublicCall = 2 };

    // Template data.
    UITransitionType _transitionType = UITransitionType::Move;
    UITransitionTriggerType _transitionTriggerType = UITransitionTriggerType::OnSignal;
    float _initialDelay = 0.0f;
    kit::Ease _easeType = kit::Ease::OutQuad;
    float _transitionDuration = 0.5f;
    // A zero start means "from where the element is".
    engine::Vector3 _startFrom{0.0f};
    engine::Vector3 _moveTo{0.0f};
    bool _hasFade = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _fadeTarget = 0.0f;

    // Starts the transition when the trigger is OnPublicCall.
    void TriggerStateTransition();
    void StartTransition();
    // Each ends the running one first, at its end values.
    void MoveTransition();
    void ScaleTransition();

    // The running transition; an empty handle when none runs.
    const kit::Sequence& Sequence() const { return *_sequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    kit::Sequence NewSequence();

    engine::Transient<engine::Ref<engine::RectTransform>> _rectTransform;
    engine::Transient<kit::Sequence> _sequence;
};

} // namespace Game::Core::UI
