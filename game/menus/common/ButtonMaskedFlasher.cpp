/*
 * Builds one tween sequence per flash: a wait, an optional badge pop, the sweep, then a rest when
 * looping. The start position comes from the button's width or from an override, and the sweep
 * ends at its mirror image. Playing and stopping both kill the old sequence before resetting the
 * pieces, so no running tween moves them afterwards.
 */
#include "game/menus/common/ButtonMaskedFlasher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void ButtonMaskedFlasher::Start() {
    if (engine::RectTransform* rect = _rect.Get()) {
        // A button 200 wide gives -160, so the shine travels from -160 to 160.
        _flashPosInit = -0.8f * rect->rect().width;
    }
}

void ButtonMaskedFlasher::ResetFlash() {
    if (engine::Transform* flash = _flash.Get()) {
        flash->SetLocalPosition(engine::Vector3(_flashPosInit, 0.0f, 0.0f));
    }
    if (engine::Transform* multiplier = _multiplier.Get()) {
        multiplier->SetLocalScale(engine::Vector3(0.0f));
    }
}

void ButtonMaskedFlasher::PlayFlash() {
    // The override replaces the stored start, so later resets use it too; 500 sweeps from 500 to
    // -500.
    if (_overwriteStartPos) {
        _flashPosInit = _startPos;
    }
    _state->seq.Kill(true);
    engine::Transform* flash = _flash.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(flash);
    if (_looping) {
        seq.SetLoops(-1, kit::LoopType::Restart);
    }
    if (flash) {
        flash->gameObject()->SetActive(true);
    }
    // Places the pieces at once, so they hold their start values through the lead-in.
    ResetFlash();
    seq.AppendInterval(LeadIn);
    if (engine::Transform* multiplier = _multiplier.Get()) {
        seq.Append(engine::TransformTweens::DOScale(multiplier, 1.0f, MultiplierSeconds).SetEase(kit::Ease::OutBack));
    }
    seq.Append(engine::TransformTweens::DOLocalMoveX(flash, -_flashPosInit, _flashDuration)
                   .SetEase(kit::Ease::Linear)
                   .SetDelay(SweepDelay));
    seq.AppendInterval(_looping ? _loopIntervals : 0.0f);
    _state->seq = seq;
}

void ButtonMaskedFlasher::StopFlash() {
    // Completing the sweep would leave the shine at its far end; idle, it
    // waits at its start.
    _state->seq.Kill(true);
    ResetFlash();
}

Lumarth::UIFramework::TransitionCallbackStruct ButtonMaskedFlasher::StartTransitions(bool /*isIntro*/) {
    // Nothing of its own to play in the screen's transition: it is done at once.
    return {};
}

} // namespace Game::Menus
