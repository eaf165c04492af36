/*
 * Shows the current gun's picture and turns a button click into a request for a gun switch on the
 * signal bus. The click does not change the picture itself: that happens in Show, when the
 * switched signal comes back. Opening makes both subscriptions and closing ends them, while the
 * sprites already created are kept for later openings.
 */
#include "game/battle/hud/weapons/WeaponPanel.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void WeaponPanel::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
}

void WeaponPanel::OnCreated() {
    HudViews::InjectFromMission(*this, TemplateName);
}

void WeaponPanel::OnOpening() {
    State& state = *_state;
    kit::SignalBus* bus = state.sources.Bus();
    if (engine::Button* button = gunSwitchButton.Get(); button && bus) {
        state.click = button->onClick.Subscribe([bus] { bus->Fire(Weapons::GunSwitchRequestSignal(true)); });
    }
    // The signal only tells of later switches, so the gun already in hand is shown here first.
    Show(state.sources.CurrentGun());
    if (bus) {
        state.subscription = bus->Subscribe<Weapons::GunSwitchedSignal>(
            [this](const Weapons::GunSwitchedSignal& signal) { Show(signal.Current); });
    }
}

void WeaponPanel::OnClosing() {
    _state->click.Dispose();
    _state->subscription.Dispose();
    // The level's gun controllers go with it; the next opening shows afresh.
    _state->currentlyDisplayedGun = nullptr;
    _state->hasDisplayedSystem = false;
}

void WeaponPanel::Show(const Weapons::IGunController* gun) {
    State& state = *_state;
    // No gun leaves the picture as it is, and a gun already handled needs no second lookup.
    if (!gun || (state.hasDisplayedSystem && gun == state.currentlyDisplayedGun)) {
        return;
    }
    // Recorded before the lookups that may fail, so a gun without a blueprint is not looked up
    // again until another gun is shown or the panel closes.
    state.currentlyDisplayedGun = gun;
    state.hasDisplayedSystem = true;
    Weapons::IGun* body = gun->ControlledGun();
    Weapons::GunHandler* guns = state.sources.GunBlueprints();
    Weapons::GunBlueprint* blueprint = nullptr;
    // A gun without a blueprint keeps the picture shown before.
    if (!body || !guns || !guns->TryGetBlueprint(body->Identifier(), blueprint) || !blueprint) {
        return;
    }
    engine::Image* image = _weaponImage.Get();
    if (!image) {
        return;
    }
    // Indexing adds an empty entry for a new name, and the reference lets the sprite created below
    // land in the map, one per name. An empty name creates nothing, so its entry stays without a
    // sprite.
    engine::Ref<engine::Sprite>& sprite = state.sprites[blueprint->GunSprite];
    if (!sprite.Get() && !blueprint->GunSprite.empty()) {
        sprite = engine::Object::Create<engine::Sprite>(blueprint->GunSprite);
    }
    image->SetSprite(sprite.Get());
}

} // namespace Game::Core::UI
