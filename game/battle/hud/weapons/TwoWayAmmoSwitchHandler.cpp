/*
 * On each enabling, hands both switch buttons the shared changeWeapon value, replacing their own,
 * and then sets their directions; a missing button is skipped.
 */
#include "game/battle/hud/weapons/TwoWayAmmoSwitchHandler.h"

#include "game/battle/hud/weapons/OneWayAmmoSwitchHandler.h"

namespace Game::Core::UI {

void TwoWayAmmoSwitchHandler::OnEnable() {
    if (OneWayAmmoSwitchHandler* next = nextAmmunitionButton.Get()) {
        next->changeWeapon = changeWeapon;
        next->SwitchToNext(true);
    }
    if (OneWayAmmoSwitchHandler* previous = previousAmmunitionButton.Get()) {
        previous->changeWeapon = changeWeapon;
        previous->SwitchToNext(false);
    }
}

} // namespace Game::Core::UI
