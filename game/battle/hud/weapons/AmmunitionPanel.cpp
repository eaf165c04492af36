/*
 * Shows the current ammunition and turns clicks on one button into switch requests. OnCreated
 * builds the display rules once, while OnOpening and OnClosing attach and detach the click and the
 * signals around each showing. A click changes nothing on screen by itself: it fires a request,
 * and the display follows when AmmunitionSwitchedSignal arrives. The button works without the
 * display, which is missing when there is no tutorial data.
 */
#include "game/battle/hud/weapons/AmmunitionPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/player/InventoryChangedData.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void AmmunitionPanel::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
}

// Null both for an empty list and for a first entry that refers to no button, so callers need a
// single check. Further entries in the list get no click handler from this class.
engine::Button* AmmunitionPanel::SwitchButton() const {
    return ammoSwitchButtons.empty() ? nullptr : ammoSwitchButtons.front().Get();
}

void AmmunitionPanel::OnCreated() {
    HudViews::InjectFromMission(*this, TemplateName);
    State& state = *_state;
    Tutorial::Ammo::AmmoTutorialData* tutorial = state.sources.Tutorial();
    if (!tutorial) {
        return;
    }
    AmmoDisplayRules::Views views;
    views.count = ammoCountTmp;
    views.floater = floaterText;
    views.hint = hintBox;
    views.name = ammoNameTmp;
    views.picture = ammoImage;
    views.activeColor = activeColor;
    views.warningColor = warningColor;
    // The name is not animated here, and nameRect is left at its default.
    views.animateName = false;
    // Two separate objects, so the description mark and the new-type mark can be on or off
    // independently of each other.
    views.descriptionIndicator = AmmoDisplayRules::ObjectIndicator(newAmmoIndicator);
    views.newAmmoIndicator = AmmoDisplayRules::ObjectIndicator(newAmmoTypeIndicator);
    state.display = std::make_unique<AmmoDisplayRules>(views, state.sources.DisplaySources(), *tutorial);
}

void AmmunitionPanel::OnDestroyed() {
    // The callbacks use the display, so they are detached before it is destroyed.
    _state->subscriptions.Clear();
    _state->click.Dispose();
    _state->display.reset();
}

void AmmunitionPanel::OnOpening() {
    State& state = *_state;
    if (engine::Button* button = SwitchButton()) {
        // The bus is looked up at each click, so the handler can be attached even while there is
        // no bus; such a click does nothing.
        state.click = button->onClick.Subscribe([this] {
            if (kit::SignalBus* bus = _state->sources.Bus()) {
                bus->Fire(Weapons::AmmunitionSwitchRequestSignal{true});
            }
        });
    }
    // Shown directly because the subscriptions below report only later switches.
    Display(state.sources.CurrentAmmo());
    if (kit::SignalBus* bus = state.sources.Bus()) {
        state.subscriptions.Add(bus->Subscribe<Weapons::GunSwitchedSignal>(
            [this](const Weapons::GunSwitchedSignal& signal) { OnGunSwitched(signal.Current); }));
        state.subscriptions.Add(bus->Subscribe<Weapons::AmmunitionSwitchedSignal>(
            [this](const Weapons::AmmunitionSwitchedSignal& signal) { Display(signal.AmmoBlueprint); }));
        state.subscriptions.Add(bus->Subscribe<Weapons::PlayerFiredSignal>([this] {
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->HideHint();
            }
        }));
        state.subscriptions.Add(state.sources.OnInventoryChanged([this](const Data::InventoryChangedData& change) {
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->OnInventoryChanged(change);
            }
        }));
    }
}

void AmmunitionPanel::OnClosing() {
    State& state = *_state;
    state.click.Dispose();
    // Detached before the display is cleared, so no late signal can bring the hint or an indicator
    // back while the panel closes. The display object itself stays for the next opening.
    state.subscriptions.Clear();
    if (state.display) {
        state.display->Forget();
        state.display->HideHint();
        state.display->HideIndicators();
    }
}

// Both the opening and the switch signal come through here, so the blueprint is turned into its
// shown form in one place. Does nothing when OnCreated found no tutorial data.
void AmmunitionPanel::Display(const Weapons::AmmoBlueprint* ammo) {
    if (AmmoDisplayRules* display = _state->display.get()) {
        display->Display(_state->sources.Shown(ammo));
    }
}

// Runs on GunSwitchedSignal. The same type list drives both the button and the hint: one type
// gives a button that takes no touches, two give one that does.
void AmmunitionPanel::OnGunSwitched(const Weapons::IGunController* gun) {
    const std::vector<std::string> types = GunPanelSources::AmmoTypesOf(gun);
    // The switch is never hidden; it takes touches while the gun has a
    // second type, enabled or not.
    if (engine::Button* button = SwitchButton()) {
        button->SetInteractable(types.size() > 1);
    }
    if (AmmoDisplayRules* display = _state->display.get()) {
        display->ShowSwitchHint(types, /*topPosition=*/true);
    }
}

} // namespace Game::Core::UI
