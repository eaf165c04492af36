/*
 * Passes a pointer press on as a call without arguments, so listeners learn nothing of its
 * position.
 */
#include "game/battle/hud/boosters/PointerHandler.h"

namespace Game::Core::UI {

void PointerHandler::OnPointerDown(engine::PointerEventData& eventData) {
    static_cast<void>(eventData);
    _onDown->Invoke();
}

} // namespace Game::Core::UI
