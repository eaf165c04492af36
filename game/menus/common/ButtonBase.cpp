/*
 * Adds press and release callbacks to the engine's button, remembering an accepted press so that
 * its release still counts if the button is disabled meanwhile.
 */
#include "game/menus/common/ButtonBase.h"

namespace Game::Menus {

void ButtonBase::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (!IsInteractable()) {
        return;
    }
    *_isPointerDown = true;
    if (PointerDown) {
        PointerDown();
    }
}

void ButtonBase::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    // Both must be false to drop a release.
    if (!IsInteractable() && !*_isPointerDown) {
        return;
    }
    *_isPointerDown = false;
    if (PointerUp) {
        PointerUp();
    }
}

} // namespace Game::Menus
