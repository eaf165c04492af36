/*
 * Joins three helpers in one panel: fire rules with their wiring, ammunition display rules, and
 * the rules for the shared switch button. OnCreated builds the fire and display rules, each only
 * if its button or tutorial data exists, so the rest of the code checks them for null. OnOpening
 * shows the current state, subscribes and starts the wiring; OnClosing undoes that but keeps the
 * rules for the next opening. Switch clicks only fire requests, and the panel updates when the
 * resulting signals come back.
 */
#include "game/battle/hud/weapons/CombinedGunPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void CombinedGunPanel::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
}

void CombinedGunPanel::OnCreated() {
    HudViews::InjectFromMission(*this, TemplateName);
    State& state = *_state;
    // Without a fire button the rules stay null, and OnOpening then leaves the wiring unstarted.
    if (Menus::ButtonBase* button = fireButton.Get()) {
        state.fire = std::make_unique<FireButtonRules>(*button, fireButtonTmp.Get(), state.sources.FireHooks({}));
    }
    // Missing tutorial data costs only the display; firing and switching go on without it.
    if (Tutorial::Ammo::AmmoTutorialData* tutorial = state.sources.Tutorial()) {
        AmmoDisplayRules::Views views;
        views.count = ammoCountTmp;
        views.floater = floaterText;
        views.hint = hintBox;
        views.name = ammoNameTmp;
        views.nameRect = _ammoNameTmpRect;
        views.picture = ammoImage;
        views.activeColor = activeColor;
        views.warningColor = warningColor;
        views.descriptionIndicator = AmmoDisplayRules::SpriteIndicator(_newIndicatorImage, _activeSprite, _inactiveSprite);
        // The same image serves both indicators, so the last change from either one is what
        // remains visible.
        views.newAmmoIndicator = views.descriptionIndicator;
        state.display = std::make_unique<AmmoDisplayRules>(views, state.sources.DisplaySources(), *tutorial);
    }
}

void CombinedGunPanel::OnDestroyed() {
    State& state = *_state;
    state.compositeDisposable.Clear();
    // The wiring was started with references to the button and the fire rules, so it has to stop
    // before state.fire is reset below. The trigger is not released here, as the argument says.
    state.wiring.Stop(/*releaseTrigger=*/false);
    state.click.Dispose();
    state.display.reset();
    state.fire.reset();
}

void CombinedGunPanel::OnOpening() {
    State& state = *_state;
    GunPanelSources& sources = state.sources;
    Menus::ButtonBase* fire = fireButton.Get();
    engine::Button* switchButton = gunSwitchButton.Get();
    if (switchButton) {
        switchButton->SetInteractable(true);
        state.click = switchButton->onClick.Subscribe([this] { OnSwitchClicked(); });
    }
    if (fire) {
        fire->SetInteractable(true);
    }
    Weapons::AmmoBlueprint* current = sources.CurrentAmmo();
    DisplayCurrent(current);
    // The fire rules learn the loaded ammunition before the wiring starts, so they do not begin
    // from an unknown state.
    if (state.fire) {
        state.fire->OnAmmunitionSwitched(sources.AmmunitionFacts(current));
    }

    if (kit::SignalBus* bus = sources.Bus()) {
        kit::CompositeDisposable& subscriptions = state.compositeDisposable;
        subscriptions.Add(bus->Subscribe<Weapons::GunSwitchedSignal>(
            [this](const Weapons::GunSwitchedSignal& signal) { OnGunSwitched(signal.Current); }));
        subscriptions.Add(bus->Subscribe<Weapons::AmmunitionSwitchedSignal>(
            [this](const Weapons::AmmunitionSwitchedSignal& signal) { DisplayCurrent(signal.AmmoBlueprint); }));
        subscriptions.Add(bus->Subscribe<Weapons::PlayerFiredSignal>([this] {
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->HideHint();
            }
        }));
        subscriptions.Add(sources.OnInventoryChanged([this](const Data::InventoryChangedData& change) {
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->OnInventoryChanged(change);
            }
        }));
    }
    // Start takes both by reference, so both must exist.
    if (fire && state.fire) {
        state.wiring.Start(*fire, *state.fire, sources);
    }
    // Decided once per opening: neither a gun switch nor an inventory change runs it again, so the
    // button keeps its visibility until the panel is next opened.
    DecideSwitchVisibility();
}

void CombinedGunPanel::OnClosing() {
    State& state = *_state;
    state.click.Dispose();
    if (state.display) {
        // Closing clears what is shown but keeps the display and fire rules, since OnCreated,
        // which builds them, is not run by OnOpening.
        state.display->Forget();
        state.display->HideHint();
    }
    state.compositeDisposable.Clear();
    state.wiring.Stop();
}

void CombinedGunPanel::DisplayCurrent(const Weapons::AmmoBlueprint* ammo) {
    if (AmmoDisplayRules* display = _state->display.get()) {
        display->Display(_state->sources.Shown(ammo));
    }
}

void CombinedGunPanel::OnSwitchClicked() {
    State& state = *_state;
    kit::SignalBus* bus = state.sources.Bus();
    if (!bus) {
        return;
    }
    const Weapons::AmmoBlueprint* current = state.sources.CurrentAmmo();
    // With A and B enabled, a click at A fires only the ammunition request; a click at B fires
    // that request first and the gun request after it. OnClick calls both functions before it
    // returns, so the captured bus pointer is not kept beyond this click.
    state.switching.OnClick(
        current ? current->Identifier() : std::string(),
        [bus] { bus->Fire(Weapons::AmmunitionSwitchRequestSignal{true}); },
        [bus] { bus->Fire(Weapons::GunSwitchRequestSignal(true)); });
}

void CombinedGunPanel::OnGunSwitched(const Weapons::IGunController* gun) {
    State& state = *_state;
    const std::vector<std::string> types = GunPanelSources::AmmoTypesOf(gun);
    // Renews the record that OnSwitchClicked relies on. It does not depend on the display, so
    // clicks are judged correctly even without tutorial data.
    state.switching.OnGunSwitched(types, [&state](const std::string& type) { return state.sources.IsEnabled(type); });
    if (state.display) {
        state.display->ShowSwitchHint(types, /*topPosition=*/false);
    }
}

void CombinedGunPanel::DecideSwitchVisibility() {
    State& state = *_state;
    engine::Button* switchButton = gunSwitchButton.Get();
    if (!switchButton) {
        return;
    }
    // Only enabled types count here, unlike the full list handed to the switch rules. Outside a
    // tutorial, a gun with two types of which one is enabled gives 1, so the button shows only if
    // more than one gun is active.
    int enabled = 0;
    for (const std::string& type : GunPanelSources::AmmoTypesOf(state.sources.CurrentGun())) {
        if (state.sources.IsEnabled(type)) {
            ++enabled;
        }
    }
    const bool shown =
        AmmoSwitchRules::IsSwitchButtonShown(state.sources.IsTutorialMission(), enabled, state.sources.ActiveGunCount());
    switchButton->gameObject()->SetActive(shown);
    // A hint about switching has no place once its button is gone.
    if (!shown && state.display) {
        state.display->HideHint();
    }
}

} // namespace Game::Core::UI
