/*
 * Turns a left click into onClick, dropping other buttons and clicks while not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

} // namespace engine
