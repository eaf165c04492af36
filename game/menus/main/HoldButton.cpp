/*
 * Counts the fingers on the button and reports the changes between none and some: two fingers take
 * the count through 0, 1, 2, 1, 0, and OnHoldChanged hears true at the first press and false at
 * the last lift.
 */
#include "game/menus/main/HoldButton.h"

#include "engine/ui/Button.h"

namespace Game::Menus {

void HoldButton::OnPointerDown(engine::PointerEventData&) {
    if (!_interactible) {
        return;
    }
    if (_state->holdAmount == 0) {
        Raise(true);
    }
    ++_state->holdAmount;
}

void HoldButton::OnPointerUp(engine::PointerEventData&) {
    // The count is already 0 when a finger lifts after SetInteractible ended its hold; without
    // this test it would drop to -1.
    if (!_interactible || _state->holdAmount == 0) {
        return;
    }
    if (--_state->holdAmount == 0) {
        Raise(false);
    }
}

void HoldButton::SetInteractible(bool interactible) {
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(interactible);
    }
    _interactible = interactible;
    if (!interactible && _state->holdAmount > 0) {
        // Cleared before the callback, so HoldAmount reads 0 inside it.
        _state->holdAmount = 0;
        Raise(false);
    }
}

void HoldButton::Raise(bool holding) {
    if (OnHoldChanged) {
        OnHoldChanged(holding);
    }
}

} // namespace Game::Menus
