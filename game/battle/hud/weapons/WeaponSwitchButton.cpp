/*
 * Asks for gun switches when its button is clicked and decides whether that button is visible.
 * Enabling subscribes to the click and to changes of the vehicle's environment, and each such
 * change runs DecideVisibility again. A click goes through RequestSwitch, which picks the signal
 * by switch type, and OnClicked repeats the request while the current gun is on the ignore list.
 * Disabling ends both subscriptions.
 */
#include "game/battle/hud/weapons/WeaponSwitchButton.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void WeaponSwitchButton::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void WeaponSwitchButton::Awake() {
    if (!_state->injected) {
        HudViews::InjectFromMission(*this, "WeaponSwitchButton");
    }
    // The ignore list is read once, here; later changes to ignoredWeaponTypes do not reach the set
    // that OnClicked uses.
    _state->ignoredWeaponHash = std::unordered_set<std::string>(ignoredWeaponTypes.begin(), ignoredWeaponTypes.end());
}

void WeaponSwitchButton::SetButtonActivation(bool interactable) {
    if (Menus::ButtonBase* button = WeaponChangeButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void WeaponSwitchButton::OnEnable() {
    State& state = *_state;
    state.click.Dispose();
    state.environment.Dispose();
    if (Menus::ButtonBase* button = WeaponChangeButton.Get()) {
        button->SetInteractable(true);
        state.click = button->onClick.Subscribe([this] { OnClicked(); });
    }
    if (kit::SignalBus* bus = state.sources.Bus()) {
        state.environment =
            bus->Subscribe<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>([this] { DecideVisibility(); });
    }
    // The signal only reports changes, so the state at enabling has to be judged here.
    DecideVisibility();
}

void WeaponSwitchButton::OnDisable() {
    _state->click.Dispose();
    _state->environment.Dispose();
}

void WeaponSwitchButton::DecideVisibility() {
    State& state = *_state;
    Menus::ButtonBase* button = WeaponChangeButton.Get();
    if (!button) {
        return;
    }
    // A tutorial hides the button whatever shouldDisableButton says.
    if (state.sources.IsTutorialMission()) {
        button->gameObject()->SetActive(false);
        return;
    }
    const Weapons::PlayerGunSystemsManager* guns = state.sources.Guns();
    // With one active gun there is nothing to switch to. A button for a specific gun also needs
    // that gun to be active.
    bool shown = state.sources.ActiveGunCount() > 1;
    if (shown && switchType == Weapons::GunSwitchType::Specific) {
        shown = guns && guns->IsGunActive(targetGunId);
    }
    if (shown) {
        // When the button should not show and shouldDisableButton is off, neither branch runs and
        // the button keeps the visibility it had.
        button->gameObject()->SetActive(true);
    } else if (shouldDisableButton) {
        button->gameObject()->SetActive(false);
    }
}

std::string WeaponSwitchButton::CurrentGunId() const {
    const Weapons::IGunController* current = _state->sources.CurrentGun();
    const Weapons::IGun* body = current ? current->ControlledGun() : nullptr;
    return body ? body->Identifier() : std::string();
}

void WeaponSwitchButton::RequestSwitch(kit::SignalBus& bus) {
    switch (switchType) {
    case Weapons::GunSwitchType::Specific:
        bus.Fire(Weapons::GunSwitchRequestSignal(targetGunId));
        return;
    case Weapons::GunSwitchType::Directional:
        bus.Fire(Weapons::GunSwitchRequestSignal(switchToNext));
        return;
    }
    // Reached only by a value outside the two cases, since both of them return.
    throw std::out_of_range("switchType " + std::to_string(static_cast<int>(switchType)) + " is no gun switch");
}

void WeaponSwitchButton::OnClicked() {
    State& state = *_state;
    kit::SignalBus* bus = state.sources.Bus();
    // Checked at the click as well, because the button may still be visible with a single active
    // gun.
    if (!bus || state.sources.ActiveGunCount() <= 1) {
        return;
    }
    // The gun systems switch at once, so the current gun is the new one when
    // the request returns. Ignored guns are passed over; the walk ends where
    // it started (every reachable gun ignored) or where a switch moved
    // nothing (a gun that is itself ignored, or cannot be switched to).
    const Weapons::IGunController* start = state.sources.CurrentGun();
    const Weapons::IGunController* before = start;
    RequestSwitch(*bus);
    // With guns A, B, C and B ignored, a click on A requests once and lands on B, which differs
    // from both start and before, so a second request moves to C and the loop ends. With a
    // specific target T that is ignored, the first request reaches T, the second leaves it there,
    // and now == before stops the walk.
    while (!state.ignoredWeaponHash.empty() && state.ignoredWeaponHash.contains(CurrentGunId())) {
        const Weapons::IGunController* now = state.sources.CurrentGun();
        if (now == start || now == before) {
            break;
        }
        // Set before the request, so the next round compares the gun after the switch with the one
        // before it.
        before = now;
        RequestSwitch(*bus);
    }
}

} // namespace Game::Core::UI
