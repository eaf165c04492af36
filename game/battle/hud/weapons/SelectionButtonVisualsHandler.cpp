/*
 * Keeps a switch button's selected look and its row of dots in step with the current gun or
 * ammunition. Enabling rebuilds the available items from the level's list and the included ones,
 * then sets both visuals once; from there the switch signals drive them through OnSwitched until
 * disabling drops the subscription. Both paths turn an identifier into a position with IndexOf,
 * where -1 means the item is not one of this button's. The sources must be injected before
 * enabling, which Awake sees to when Inject was not called earlier.
 */
#include "game/battle/hud/weapons/SelectionButtonVisualsHandler.h"

#include <algorithm>
#include <stdexcept>

#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/SelectionIndexVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionToggleHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

namespace {

// A missing controller or gun body gives an empty identifier, which IndexOf treats as absent.
std::string GunIdOf(const Weapons::IGunController* gun) {
    const Weapons::IGun* body = gun ? gun->ControlledGun() : nullptr;
    return body ? body->Identifier() : std::string();
}

} // namespace

void SelectionButtonVisualsHandler::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void SelectionButtonVisualsHandler::Awake() {
    if (!_state->injected) {
        HudViews::InjectFromLatest(*this, "SelectionButtonVisualsHandler");
    }
}

std::vector<std::string> SelectionButtonVisualsHandler::LevelItems() const {
    std::vector<std::string> items;
    if (buttonType == SelectionButtonType::Weapon) {
        if (const Weapons::PlayerGunSystemsManager* guns = _state->sources.Guns()) {
            for (const Weapons::IGunController* gun : guns->GunControllers()) {
                items.push_back(GunIdOf(gun));
            }
        }
        return items;
    }
    return _state->sources.LevelAmmoTypes();
}

std::string SelectionButtonVisualsHandler::CurrentItem() const {
    if (buttonType == SelectionButtonType::Weapon) {
        return GunIdOf(_state->sources.CurrentGun());
    }
    const Weapons::AmmoBlueprint* ammo = _state->sources.CurrentAmmo();
    return ammo ? ammo->Identifier() : std::string();
}

int32_t SelectionButtonVisualsHandler::IndexOf(const std::string& item) const {
    const std::vector<std::string>& available = _state->availableItems;
    auto found = std::find(available.begin(), available.end(), item);
    // The conditional binds more loosely than ||, so a missing item and an empty one both give -1.
    // Among "a", "b", "c" the item "c" gives 2.
    return found == available.end() || item.empty() ? -1 : static_cast<int32_t>(found - available.begin());
}

void SelectionButtonVisualsHandler::OnEnable() {
    State& state = *_state;
    // Dropped before the type is looked at, so the throwing branch below leaves no earlier
    // subscription running.
    state.subscription.Dispose();
    kit::SignalBus* bus = state.sources.Bus();
    switch (buttonType) {
    case SelectionButtonType::Weapon:
        if (bus) {
            state.subscription = bus->Subscribe<Weapons::GunSwitchedSignal>(
                [this](const Weapons::GunSwitchedSignal& signal) { OnSwitched(GunIdOf(signal.Current)); });
        }
        break;
    case SelectionButtonType::Ammo:
        if (bus) {
            state.subscription = bus->Subscribe<Weapons::AmmunitionSwitchedSignal>(
                [this](const Weapons::AmmunitionSwitchedSignal& signal) {
                    OnSwitched(signal.AmmoBlueprint ? signal.AmmoBlueprint->Identifier() : std::string());
                });
        }
        break;
    default:
        throw std::out_of_range("buttonType " + std::to_string(static_cast<int32_t>(buttonType)) +
                                " is no selection button");
    }
    // The included items the level has, in the level's order.
    state.availableItems.clear();
    // The outer walk is over the level's items, which is what sets the order, and a repeated item
    // counts once. Level items A, B, C, B with C and B included give B, C.
    for (const std::string& item : LevelItems()) {
        if (std::find(includedItems.begin(), includedItems.end(), item) != includedItems.end() &&
            std::find(state.availableItems.begin(), state.availableItems.end(), item) == state.availableItems.end()) {
            state.availableItems.push_back(item);
        }
    }
    const int32_t index = IndexOf(CurrentItem());
    if (SelectionToggleHandler* toggle = selectionToggleHandler.Get()) {
        toggle->SetSelected(index >= 0);
    }
    if (SelectionIndexVisualsHandler* dots = selectionIndexVisualsHandler.Get()) {
        // When the current item is not among the available ones the first dot is marked, while the
        // toggle above shows the button as unselected.
        dots->Initialize(static_cast<uint32_t>(state.availableItems.size()), index >= 0 ? static_cast<uint32_t>(index) : 0u);
    }
}

void SelectionButtonVisualsHandler::OnDisable() {
    // The handlers capture this component, so they must not outlive its enabled time. The
    // available items stay until the next enabling rebuilds them.
    _state->subscription.Dispose();
}

void SelectionButtonVisualsHandler::OnSwitched(const std::string& current) {
    // Looked up in the list made at enabling; a switch does not rebuild it.
    const int32_t index = IndexOf(current);
    if (SelectionToggleHandler* toggle = selectionToggleHandler.Get()) {
        toggle->SetSelected(index >= 0);
    }
    // A switch to an item outside this button's list turns the toggle off but leaves the dots on
    // the last position they had.
    if (index >= 0) {
        if (SelectionIndexVisualsHandler* dots = selectionIndexVisualsHandler.Get()) {
            dots->SetSelected(static_cast<uint32_t>(index));
        }
    }
}

// Moves the dots without touching the toggle. Unlike OnSwitched, a negative index marks the first
// dot.
void SelectionButtonVisualsHandler::SetIndex(int32_t index) {
    if (SelectionIndexVisualsHandler* dots = selectionIndexVisualsHandler.Get()) {
        dots->SetSelected(index >= 0 ? static_cast<uint32_t>(index) : 0u);
    }
}

} // namespace Game::Core::UI
