/*
 * Handles the battle HUD's opening and its skip press.
 */
#include "game/battle/hud/standins/BattleUiStandIn.h"

#include <utility>

namespace Game::Core::UI {

void BattleUiStandIn::OnOpening() {
    StandInScreen<IBattleUi>::OnOpening();
    _state->healthBarHidden = false;
}

void BattleUiStandIn::Skip() {
    // Emptied before the call, so a ShowSkip made inside the callback is kept.
    if (auto skip = std::exchange(_state->skip, nullptr)) {
        skip();
    }
}

} // namespace Game::Core::UI
