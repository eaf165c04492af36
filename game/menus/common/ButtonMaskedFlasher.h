#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ITransitionable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Game::Menus {

// A shine that sweeps across a masked button, once or again and again; an
// optional multiplier badge pops in first. As part of a screen's generic
// transition it flashes once the button has come in.
class ButtonMaskedFlasher : public engine::MonoBehaviour, public Lumarth::UIFramework::ITransitionable {
public:
    static constexpr float LeadIn = 0.25f;
    static constexpr float MultiplierSeconds = 0.15f;
    static constexpr float SweepDelay = 0.1f;

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Transform> _flash;
    engine::Ref<engine::Transform> _multiplier;
    float _flashDuration = 0.25f;
    float _flashPosInit = 0.0f;
    bool _overwriteStartPos = false;
    float _startPos = 500.0f;
    bool _looping = false;
    float _loopIntervals = 1.0f;

    void PlayFlash();
    void StopFlash();
    void ResetFlash();
    bool IsFlashing() const { return _state->seq.IsActive(); }

    Lumarth::UIFramework::TransitionCallbackStruct StartTransitions(bool isIntro) override;
    void OnTransitionFinished() override { PlayFlash(); }

protected:
    void Start() override;
    void OnDisable() override { StopFlash(); }
    void OnDestroy() override { _state->seq.Kill(); }

private:
    struct State {
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
