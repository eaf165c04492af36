/*
 * Connects a fire button and its rules to the player's finger and to the mission's signals. Each
 * signal is turned into plain facts by the sources and handed to the matching rule. The rules and
 * sources are held by plain pointers, so both have to live until Stop, which Start also calls
 * first to drop an earlier connection.
 */
#include "game/battle/hud/weapons/FireButtonWiring.h"

#include "game/battle/hud/weapons/FireButtonRules.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void FireButtonWiring::Start(Menus::ButtonBase& button, FireButtonRules& rules, const GunPanelSources& sources) {
    Stop();
    _button = &button;
    _rules = &rules;
    FireButtonRules* fire = &rules;
    const GunPanelSources* from = &sources;
    // These are assigned, not subscribed, so they replace whatever handlers the button had.
    button.PointerDown = [fire] { fire->Press(); };
    button.PointerUp = [fire] { fire->Release(); };
    kit::SignalBus* bus = sources.Bus();
    // Without a bus only the press and release are connected.
    if (!bus) {
        return;
    }
    _subscriptions.Add(bus->Subscribe<Weapons::GunSwitchedSignal>(
        [fire, from](const Weapons::GunSwitchedSignal& signal) { fire->OnGunSwitched(from->GunFacts(signal.Current)); }));
    _subscriptions.Add(
        bus->Subscribe<Weapons::AmmunitionSwitchedSignal>([fire, from](const Weapons::AmmunitionSwitchedSignal& signal) {
            fire->OnAmmunitionSwitched(from->AmmunitionFacts(signal.AmmoBlueprint));
        }));
    _subscriptions.Add(bus->Subscribe<Weapons::PlayerFiredSignal>([fire, from](const Weapons::PlayerFiredSignal& signal) {
        fire->OnFired(from->RoundsPerMinute(signal.GunController), from->FiredCooldown(signal));
    }));
    _subscriptions.Add(sources.OnInventoryChanged([fire, from](const Data::InventoryChangedData& change) {
        const Weapons::AmmoBlueprint* current = from->CurrentAmmo();
        // Changes of other types are dropped; otherwise running out of a type not in use would
        // switch the button off.
        if (current && change.Type == current->Identifier()) {
            fire->OnInventoryChanged(change.Type, change.NewValue, change.Difference());
        }
    }));
}

void FireButtonWiring::Stop(bool releaseTrigger) {
    _subscriptions.Clear();
    if (Menus::ButtonBase* button = _button.Get()) {
        button->PointerDown = nullptr;
        button->PointerUp = nullptr;
    }
    _button = nullptr;
    // Has to come before _rules is cleared. Release runs only if the finger is still down, so a
    // second Stop sends nothing.
    if (releaseTrigger && _rules && _rules->IsFireButtonDown()) {
        _rules->Release();
    }
    _rules = nullptr;
}

} // namespace Game::Core::UI
