/*
 * The first click disables the button and schedules one delayed reset, which enables it again.
 * Clicks during the cooldown leave that schedule alone and only replay the squash, if feedback is
 * on.
 */
#include "game/menus/common/ButtonCooldown.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {
constexpr float PressedScale = 0.85f;
constexpr float FeedbackSeconds = 0.25f;
} // namespace

void ButtonCooldown::Start() {
    _state->button = gameObject()->GetComponent<engine::Button>();
}

void ButtonCooldown::OnDestroy() {
    // The delayed call holds this component's address, so it must not outlive it.
    _state->reset.Kill();
    _state->feedback.Kill();
}

void ButtonCooldown::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    State& state = *_state;
    // Only a click outside the cooldown schedules a reset; otherwise repeated taps would keep
    // pushing the end back.
    if (!state.cooldown) {
        state.reset = kit::Tweens::DelayedCall(_coolDownDuration, [this] { ResetCooldown(); });
        state.cooldown = true;
        if (engine::Button* button = state.button.Get()) {
            button->SetInteractable(false);
        }
    }
    if (_useFeedback) {
        // A second squash starts from the pressed size again, not from
        // wherever the first one had got to.
        state.feedback.Kill();
        transform()->SetLocalScale(engine::Vector3(PressedScale));
        state.feedback = engine::TransformTweens::DOScale(transform(), 1.0f, FeedbackSeconds);
    }
}

void ButtonCooldown::ResetCooldown() {
    _state->cooldown = false;
    // The button can be absent, for instance when Start found none; the cooldown flag is cleared
    // regardless.
    if (engine::Button* button = _state->button.Get()) {
        button->SetInteractable(true);
    }
}

} // namespace Game::Menus
