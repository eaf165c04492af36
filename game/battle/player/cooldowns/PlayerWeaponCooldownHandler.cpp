/*
 * Turns shots and gun reloads into countdowns on the mission's shared level timers. Signals from
 * the bus bring in shots and each level's gun systems, and the controllers of those systems then
 * report reloads starting and being aborted. Each event is traced to a blueprint, whose key
 * selects the timer to run or stop. No event is needed for a completed reload, since the timer
 * runs out by itself.
 */
#include "game/battle/player/cooldowns/PlayerWeaponCooldownHandler.h"

#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IObjectBlueprint.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

PlayerWeaponCooldownHandler::PlayerWeaponCooldownHandler(kit::DiContainer& container)
    : PlayerWeaponCooldownHandler(container.Resolve<kit::SignalBus>(), container.Resolve<Weapons::StatHandler>(),
                                  container.Resolve<Weapons::BlueprintContainer>(),
                                  container.Resolve<LevelCooldownHandler>()) {}

PlayerWeaponCooldownHandler::PlayerWeaponCooldownHandler(kit::SignalBus& signalBus, Weapons::StatHandler& statHandler,
                                                         const Weapons::BlueprintContainer& blueprintContainer,
                                                         LevelCooldownHandler& levelCooldownHandler)
    : _signalBus(&signalBus),
      _statHandler(&statHandler),
      _blueprintContainer(&blueprintContainer),
      _levelCooldownHandler(&levelCooldownHandler) {
    // Both subscriptions point at this object, so Dispose has to drop them before it goes away.
    _subscriptions.Add(_signalBus->Subscribe<Weapons::PlayerGunSystemsInitializedSignal>(
        this, &PlayerWeaponCooldownHandler::OnGunSystemsInitialized));
    _subscriptions.Add(
        _signalBus->Subscribe<Weapons::PlayerFiredSignal>(this, &PlayerWeaponCooldownHandler::OnPlayerFired));
}

PlayerWeaponCooldownHandler::~PlayerWeaponCooldownHandler() { Dispose(); }

bool PlayerWeaponCooldownHandler::TryGetCooldownHandler(const Weapons::IObjectBlueprint& blueprint, Timer& handler) {
    // Keying by the blueprint and not by the instance makes two rounds of one ammunition share a
    // countdown.
    handler = _levelCooldownHandler->GetOrCreateCooldownHandler(Weapons::OwnerRef::KeyOf(&blueprint));
    return true;
}

// Looks the blueprint up by the object's identifier and hands over to the overload above. A failed
// lookup clears the output, so a caller's old timer is not mistaken for this object's.
bool PlayerWeaponCooldownHandler::TryGetCooldownHandler(const Weapons::IBlueprintObject& object, Timer& handler) {
    Weapons::IObjectBlueprint* blueprint = nullptr;
    if (!_blueprintContainer->TryGetBlueprint(object.Identifier(), blueprint) || blueprint == nullptr) {
        handler = nullptr;
        return false;
    }
    return TryGetCooldownHandler(*blueprint, handler);
}

void PlayerWeaponCooldownHandler::OnGunSystemsInitialized(const Weapons::PlayerGunSystemsInitializedSignal& signal) {
    // A level's gun systems replace the last level's: their controllers are
    // gone, and a repeated signal must not double the callbacks.
    _reloadSubscriptions.Clear();
    if (signal.GunSystemsController == nullptr) {
        return;
    }
    for (Weapons::IGunController* controller : signal.GunSystemsController->ObjectList) {
        // The list may hold empty entries; they are passed over.
        if (controller == nullptr) {
            continue;
        }
        _reloadSubscriptions.Add(controller->OnReloadStarted().Subscribe(
            [this](Weapons::IGunController* gun, Weapons::MagazineInfo magazine) { OnReloadStarted(gun, magazine); }));
        _reloadSubscriptions.Add(controller->OnReloadAborted().Subscribe(
            [this](Weapons::IGunController* gun, Weapons::MagazineInfo magazine) { OnReloadAborted(gun, magazine); }));
    }
}

// Reads the duration from the gun at the moment the reload starts, so a stat changed during the
// countdown first counts at the next reload.
void PlayerWeaponCooldownHandler::OnReloadStarted(Weapons::IGunController* controller, Weapons::MagazineInfo magazine) {
    static_cast<void>(magazine);
    Weapons::IGun* gun = controller != nullptr ? controller->ControlledGun() : nullptr;
    if (gun == nullptr) {
        return;
    }
    const float duration = gun->GetStatValue(Weapons::GunStatType::ReloadDuration);
    Timer timer;
    // A gun without a blueprint is left untimed, and no entry is made for it.
    if (TryGetCooldownHandler(*gun, timer)) {
        timer->RunTimer(duration);
    }
}

// Finds the blueprint itself instead of calling TryGetCooldownHandler, which would create a timer
// just to stop it. StopTimer leaves a key without a timer alone.
void PlayerWeaponCooldownHandler::OnReloadAborted(Weapons::IGunController* controller, Weapons::MagazineInfo magazine) {
    static_cast<void>(magazine);
    Weapons::IGun* gun = controller != nullptr ? controller->ControlledGun() : nullptr;
    Weapons::IObjectBlueprint* blueprint = nullptr;
    if (gun == nullptr || !_blueprintContainer->TryGetBlueprint(gun->Identifier(), blueprint) || blueprint == nullptr) {
        return;
    }
    _levelCooldownHandler->StopTimer(Weapons::OwnerRef::KeyOf(blueprint));
}

// Runs for each shot. A shot fired while the ammunition is still cooling down restarts the
// countdown in full: with a 1 s cooldown, a second shot after 0.5 s leaves 1 s again.
void PlayerWeaponCooldownHandler::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    Weapons::Ammo* ammo = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    if (ammo == nullptr) {
        return;
    }
    const float duration = _statHandler->GetValueFor(*ammo, Weapons::AmmoStatType::Cooldown);
    Timer timer;
    if (TryGetCooldownHandler(*ammo, timer)) {
        // A cooldown of 0 or less stops a running countdown and starts none.
        timer->RunTimer(duration);
    }
}

// Drops the callbacks but leaves the timers to the level handler that owns them, so countdowns
// already started go on.
void PlayerWeaponCooldownHandler::Dispose() {
    _subscriptions.Clear();
    _reloadSubscriptions.Clear();
}

} // namespace Game::Player
