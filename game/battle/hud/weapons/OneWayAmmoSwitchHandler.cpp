/*
 * Keeps the switch button's click, its visibility and its walking target in step with the player's
 * current gun. Awake sees to the sources, OnEnable subscribes to the bus and works everything out
 * once, and OnDisable drops the subscriptions. Recompute stores the count and the target in State,
 * and OnClicked reads them to choose between an ammunition request and a gun request, so they have
 * to be up to date before a click.
 */
#include "game/battle/hud/weapons/OneWayAmmoSwitchHandler.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void OneWayAmmoSwitchHandler::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void OneWayAmmoSwitchHandler::Awake() {
    if (_state->isAwaken) {
        return;
    }
    if (!_state->injected) {
        HudViews::InjectFromMission(*this, "OneWayAmmoSwitchHandler");
    }
    _state->isAwaken = true;
}

void OneWayAmmoSwitchHandler::SwitchToNext(bool isNext) {
    // Recompute reads the sources, so a caller that comes before the engine's own Awake wakes the
    // component here; the later Awake then returns at isAwaken.
    if (!_state->isAwaken) {
        Awake();
    }
    switchToNext = isNext;
    Recompute();
}

void OneWayAmmoSwitchHandler::SetButtonActivation(bool interactable) {
    if (Menus::ButtonBase* button = AmmunitionChangeButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void OneWayAmmoSwitchHandler::OnEnable() {
    State& state = *_state;
    Menus::ButtonBase* button = AmmunitionChangeButton.Get();
    // Without a button the bus subscriptions below are still made, so ammoTarget and ammoCount
    // keep following the gun.
    if (button) {
        button->SetInteractable(true);
        state.click = button->onClick.Subscribe([this] { OnClicked(); });
    }
    if (kit::SignalBus* bus = state.sources.Bus()) {
        state.subscriptions.Add(bus->Subscribe<Weapons::GunSwitchedSignal>([this] { Recompute(); }));
        state.subscriptions.Add(
            bus->Subscribe<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>([this] { DecideVisibility(); }));
    }
    // Signals fired while the component was disabled did not reach it, so both results are worked
    // out afresh.
    DecideVisibility();
    Recompute();
}

void OneWayAmmoSwitchHandler::OnDisable() {
    _state->click.Dispose();
    _state->subscriptions.Clear();
}

void OneWayAmmoSwitchHandler::DecideVisibility() {
    State& state = *_state;
    Menus::ButtonBase* button = AmmunitionChangeButton.Get();
    if (!button) {
        return;
    }
    // The current gun's types that it loads in this level, up to two.
    int loadable = 0;
    const Player::PlayerAmmunitionManager* ammunition = state.sources.Ammunition();
    const std::vector<Weapons::AmmoBlueprint*>* queue = ammunition ? ammunition->ActiveAmmunitionBlueprints() : nullptr;
    const Weapons::IGunController* gun = state.sources.CurrentGun();
    if (gun && queue) {
        for (const std::shared_ptr<Weapons::AmmoBlueprint>& type : gun->AvailableAmmunitionTypes()) {
            // Matches by address: a type counts when the queue points to the very object the gun
            // holds. With gun types A, B, C and a queue of B, C the count reaches 2 and the loop
            // stops.
            if (type && std::find(queue->begin(), queue->end(), type.get()) != queue->end() && ++loadable >= 2) {
                break;
            }
        }
    }
    // A tutorial wins over everything else. With one gun and fewer than two loadable types the
    // button is hidden if shouldDisableButton is set, and otherwise keeps the state it had.
    if (state.sources.IsTutorialMission()) {
        button->gameObject()->SetActive(false);
    } else if (loadable >= 2 || state.sources.ActiveGunCount() > 1) {
        button->gameObject()->SetActive(true);
    } else if (shouldDisableButton) {
        button->gameObject()->SetActive(false);
    }
}

void OneWayAmmoSwitchHandler::Recompute() {
    State& state = *_state;
    const Player::PlayerAmmunitionManager* ammunition = state.sources.Ammunition();
    // Count and target are reset before the early return, so a missing manager or queue leaves 0
    // and an empty target, not the previous gun's values.
    state.ammoCount = ammunition ? ammunition->ActiveAmmunitionTypeCount() : 0;
    state.ammoTarget.clear();
    const std::vector<Weapons::AmmoBlueprint*>* queue = ammunition ? ammunition->ActiveAmmunitionBlueprints() : nullptr;
    if (!queue) {
        return;
    }
    auto enabled = [&state](const Weapons::AmmoBlueprint* ammo) {
        return ammo && state.sources.IsEnabled(ammo->Identifier());
    };
    if (switchToNext) {
        // Searching from the back finds the last enabled type. For a queue A, B, C with C disabled
        // the target is B going forward, and A going backward.
        auto found = std::find_if(queue->rbegin(), queue->rend(), enabled);
        if (found != queue->rend()) {
            state.ammoTarget = (*found)->Identifier();
        }
    } else {
        auto found = std::find_if(queue->begin(), queue->end(), enabled);
        if (found != queue->end()) {
            state.ammoTarget = (*found)->Identifier();
        }
    }
}

void OneWayAmmoSwitchHandler::OnClicked() {
    State& state = *_state;
    kit::SignalBus* bus = state.sources.Bus();
    if (!bus) {
        return;
    }
    // Read once, so both requests of a click go the same way even if a listener calls SwitchToNext
    // in between.
    const bool isNext = switchToNext;
    auto currentId = [&state] {
        const Weapons::AmmoBlueprint* current = state.sources.CurrentAmmo();
        return current ? current->Identifier() : std::string();
    };
    if (!changeWeapon) {
        bus->Fire(Weapons::AmmunitionSwitchRequestSignal{isNext});
        return;
    }
    // Not yet at the far end, so the walk stays within this gun. Going forward through A, B, C,
    // clicks on A and B end here and a click on C goes on to the gun switch.
    if (state.ammoCount > 1 && currentId() != state.ammoTarget) {
        bus->Fire(Weapons::AmmunitionSwitchRequestSignal{isNext});
        return;
    }
    // The gun systems switch at once; the listener above has the new gun's
    // count and target when the request returns.
    bus->Fire(Weapons::GunSwitchRequestSignal(isNext));
    // A new gun that already stands at its far end would be entered at the wrong side, so one more
    // step wraps it round: going forward with C loaded out of A, B, C, it moves on to A.
    if (!state.ammoTarget.empty() && currentId() == state.ammoTarget) {
        bus->Fire(Weapons::AmmunitionSwitchRequestSignal{isNext});
    }
}

} // namespace Game::Core::UI
