/*
 * Shrinks the button on press and restores the scale it had before.
 */
#include "game/meta/shop/liveops/MyButton.h"

#include "engine/scene/Transform.h"

namespace Game::Meta::Shop {

void MyButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    // A second press while shrunk must not save the shrunken scale as the one to restore.
    if (!IsInteractable() || _shrunk) {
        return;
    }
    _releasedScale = transform()->localScale();
    _shrunk = true;
    transform()->SetLocalScale(_releasedScale * PressedScale);
}

void MyButton::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    // Tests the flag, not interactability, so a button disabled mid-press still recovers.
    if (_shrunk) {
        _shrunk = false;
        transform()->SetLocalScale(_releasedScale);
    }
}

} // namespace Game::Meta::Shop
