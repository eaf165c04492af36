/*
 * Keeps an ammunition display up to date while the component is enabled. OnEnable builds the
 * display rules the first time, subscribes to shots, ammunition switches and inventory changes,
 * and shows the current ammunition at once. OnDisable drops the subscriptions but keeps the rules
 * for the next enabling, and OnDestroy releases them. Without tutorial data OnEnable stops early,
 * so the other methods check the display for null.
 */
#include "game/battle/hud/weapons/AmmoVisualsHandler.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/player/InventoryChangedData.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void AmmoVisualsHandler::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void AmmoVisualsHandler::Awake() {
    // A container handed over before Awake wins; the mission lookup runs only if Inject has not
    // been called yet.
    if (!_state->injected) {
        HudViews::InjectFromMission(*this, "AmmoVisualsHandler");
    }
}

void AmmoVisualsHandler::SetIndicator(bool active) {
    switch (newAmmoIndicatorType) {
    case NewAmmoIndicatorType::ToggleGo:
        if (engine::GameObject* indicator = newAmmoIndicatorGo.Get()) {
            indicator->SetActive(active);
        }
        return;
    case NewAmmoIndicatorType::SpriteChange:
        if (engine::Image* image = newIndicatorImage.Get()) {
            image->SetSprite(active ? activeSprite.Get() : inactiveSprite.Get());
        }
        return;
    }
    throw std::out_of_range("newAmmoIndicatorType " + std::to_string(static_cast<int32_t>(newAmmoIndicatorType)) +
                            " is no indicator style");
}

void AmmoVisualsHandler::OnEnable() {
    State& state = *_state;
    Tutorial::Ammo::AmmoTutorialData* tutorial = state.sources.Tutorial();
    if (!tutorial) {
        return;
    }
    // Built once and reused on later enablings, so the colours and flags copied into the views
    // here keep the values they had at the first one.
    if (!state.display) {
        AmmoDisplayRules::Views views;
        views.count = ammoCountView;
        views.floater = floaterText;
        views.hint = hintBox;
        views.name = ammoNameTmp;
        views.nameRect = ammoNameTmpRect;
        views.picture = ammoImage;
        views.activeColor = activeColor;
        views.warningColor = warningColor;
        views.animateName = playWeaponSwitchTextAnim;
        views.killJumpsToEnd = false;
        views.descriptionIndicator = [this](bool active) { SetIndicator(active); };
        // One indicator serves both purposes, so the latest call from either side decides what the
        // player sees.
        views.newAmmoIndicator = views.descriptionIndicator;
        state.display = std::make_unique<AmmoDisplayRules>(views, state.sources.DisplaySources(), *tutorial);
    }
    // OnDisable calls Forget but not HideHint, so the bubble is put away here, before
    // ShowSwitchHint at the end gets its chance to open it.
    state.display->HideHint();
    if (kit::SignalBus* bus = state.sources.Bus()) {
        state.subscriptions.Add(bus->Subscribe<Weapons::PlayerFiredSignal>([this] {
            // The pointer is read when the signal arrives, not captured, so a callback finds null
            // instead of a dangling display once OnDestroy has reset it.
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->HideHint();
            }
        }));
        state.subscriptions.Add(bus->Subscribe<Weapons::AmmunitionSwitchedSignal>(
            [this](const Weapons::AmmunitionSwitchedSignal& signal) { Display(signal.AmmoBlueprint); }));
        state.subscriptions.Add(state.sources.OnInventoryChanged([this](const Data::InventoryChangedData& change) {
            if (AmmoDisplayRules* display = _state->display.get()) {
                display->OnInventoryChanged(change);
            }
        }));
    }
    // The signal reports only switches made from now on, so the ammunition already in the gun has
    // to be shown by hand.
    Display(state.sources.CurrentAmmo());
    // Once, over everything the player carries into the level; it replaces
    // whatever the display has just shown.
    state.display->ShowSwitchHint(state.sources.LevelAmmoTypes(), /*topPosition=*/true);
}

void AmmoVisualsHandler::OnDisable() {
    State& state = *_state;
    // Subscriptions go first, so no signal can put ammunition back on the display after Forget.
    state.subscriptions.Clear();
    if (state.display) {
        state.display->Forget();
    }
}

void AmmoVisualsHandler::OnDestroy() {
    _state->subscriptions.Clear();
    _state->display.reset();
}

void AmmoVisualsHandler::Display(const Weapons::AmmoBlueprint* ammo) {
    if (AmmoDisplayRules* display = _state->display.get()) {
        display->Display(_state->sources.Shown(ammo, useMinimalisticSprites));
    }
}

} // namespace Game::Core::UI
