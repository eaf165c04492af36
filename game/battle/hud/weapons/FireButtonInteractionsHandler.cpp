/*
 * Runs the fire button of a component-built gun panel while that panel is shown. OnEnable builds
 * fresh rules, hands them the current ammunition and then starts the wiring, which passes on
 * presses and mission signals. The rules' decisions come back through a hook into
 * UpdateFireButtonState, which sets the fire button and the purchase button together. OnDisable
 * and OnDestroy undo this, and only the former lets go of a held trigger.
 */
#include "game/battle/hud/weapons/FireButtonInteractionsHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/FireButtonRules.h"
#include "game/battle/player/ammo/CoreAmmoPurchaseHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

void FireButtonInteractionsHandler::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void FireButtonInteractionsHandler::Awake() {
    if (!_state->injected) {
        HudViews::InjectFromMission(*this, "FireButtonInteractionsHandler");
    }
}

void FireButtonInteractionsHandler::OnEnable() {
    State& state = *_state;
    Menus::ButtonBase* button = FireButton.Get();
    if (!button) {
        return;
    }
    // Fresh rules at each showing: nothing of the last one's countdown stays.
    state.wiring.Stop();
    FireButtonRules::Hooks hooks =
        state.sources.FireHooks(displayFireText ? LocaHelper::GetText(FireTextKey) : std::string());
    // With this hook set the rules do not touch the button themselves, so the purchase button is
    // reconsidered at each change they make.
    hooks.setInteractable = [this](bool interactable, const std::string& ammoType) {
        UpdateFireButtonState(interactable, ammoType);
    };
    state.rules = std::make_unique<FireButtonRules>(*button, fireButtonTmp.Get(), std::move(hooks));
    // The wiring reports only later changes, so the ammunition that is already current has to be
    // handed over once here.
    state.rules->OnAmmunitionSwitched(state.sources.AmmunitionFacts(state.sources.CurrentAmmo()));
    state.wiring.Start(*button, *state.rules, state.sources);
    if (engine::Button* purchase = ammoPurchaseButton.Get()) {
        state.purchaseClick = purchase->onClick.Subscribe([this] { OnPurchaseClicked(); });
    }
}

void FireButtonInteractionsHandler::OnDisable() {
    State& state = *_state;
    state.purchaseClick.Dispose();
    if (Menus::ButtonBase* button = FireButton.Get()) {
        button->SetInteractable(false);
    }
    // After the button went off: a held trigger is still let go of.
    state.wiring.Stop();
}

void FireButtonInteractionsHandler::OnDestroy() {
    State& state = *_state;
    state.purchaseClick.Dispose();
    // The wiring holds a plain pointer to the rules, so it has to stop before they are destroyed.
    state.wiring.Stop(/*releaseTrigger=*/false);
    state.rules.reset();
}

void FireButtonInteractionsHandler::UpdateFireButtonState(bool interactable, const std::string& ammoType) {
    if (engine::Button* purchase = ammoPurchaseButton.Get()) {
        Player::CoreAmmoPurchaseHandler* purchases = _state->sources.Purchases();
        // For example, (false, "BasicTorpedo") shows the purchase button if that type can be
        // bought, while (false, "") during a countdown hides it.
        purchase->gameObject()->SetActive(!ammoType.empty() && !interactable && purchases &&
                                          purchases->CanPurchase(ammoType));
    }
    if (Menus::ButtonBase* button = FireButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void FireButtonInteractionsHandler::OnPurchaseClicked() {
    // Read at the click, so the purchase is for whatever ammunition is current by then.
    const Weapons::AmmoBlueprint* current = _state->sources.CurrentAmmo();
    Player::CoreAmmoPurchaseHandler* purchases = _state->sources.Purchases();
    if (!current || current->Identifier().empty() || !purchases) {
        return;
    }
    purchases->OnAddButtonPressed(current->Identifier());
}

} // namespace Game::Core::UI
