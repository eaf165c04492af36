#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIEvent.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Game::Menus {

// A move or a pulse of a UI element set up in the scene: started when the
// element is switched on, or when its owner asks (the kill camera's panel
// does). A move plays once from its start to its end; a pulse scales the
// element between its start size and full size, back and forth, for as long
// as it lives.
class GenericUITweener : public engine::MonoBehaviour {
public:
    enum class UITransitionType { Move = 0, Scale = 1, Fade = 2 };
    enum class UITransitionTriggerType { OnSignal = 0, WhenEnabled = 1, OnPublicCall = 2 };

    UITransitionType _transitionType = UITransitionType::Move;
    UITransitionTriggerType _transitionTriggerType = UITransitionTriggerType::OnSignal;
    float _initialDelay = 0.0f;
    kit::Ease _easeType = kit::Ease::Linear;
    float _transitionDuration = 0.5f;
    // Zero: the move starts where the element is; the pulse from its size.
    engine::Vector3 _startFrom{0.0f};
    engine::Vector3 _moveTo{0.0f};
    bool _hasFade = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _fadeTarget = 0.0f;
    // Set in the scene; nothing reads them.
    bool _loop = false;
    engine::UIEvent<> _onComplete;

    // Starts the transition when it waits for its owner's call.
    void TriggerStateTransition();
    // A move or a pulse by its type; a fade does nothing.
    void StartTransition();
    void MoveTransition();
    void ScaleTransition();

    bool IsTransitionRunning() const { return _state->sequence.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _state->sequence.Kill(); }

private:
    bool HasStart() const;

    struct State {
        engine::Ref<engine::RectTransform> rectTransform;
        kit::Sequence sequence;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
