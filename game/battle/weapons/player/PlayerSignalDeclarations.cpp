/*
 * Registers the signals of the player systems with the given container, two of them under a shared
 * interface as well.
 */
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"

#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

void PlayerSignalDeclarations::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<PlayerGunSystemsInitializedSignal>(container);
    kit::DeclareSignal<PlayerVehicleInitializedSignal>(container);
    kit::DeclareSignalWithInterfaces<PlayerRevealedSignal, IPlayerRevealedSignal>(container);
    // A shot counts as a reveal too: code that subscribes to IPlayerRevealedSignal hears both this
    // signal and PlayerRevealedSignal without knowing either type. Declared without the interface,
    // shots would no longer reach those subscribers.
    kit::DeclareSignalWithInterfaces<PlayerFiredSignal, IPlayerRevealedSignal>(container);
    kit::DeclareSignal<FireButtonStateChangedSignal>(container);
    kit::DeclareSignal<AmmunitionSwitchRequestSignal>(container);
    kit::DeclareSignal<AmmunitionSwitchedSignal>(container);
    kit::DeclareSignal<GunSwitchRequestSignal>(container);
    kit::DeclareSignal<GunSwitchedSignal>(container);
    kit::DeclareSignal<PlayerGunSystemsToggleRequestSignal>(container);
    kit::DeclareSignal<PlayerGunSystemsActivationStateChangedSignal>(container);
    kit::DeclareSignal<PlayerVehicleEnvironmentTypeChangedSignal>(container);
    kit::DeclareSignal<PlayerGunSystemsWillInitializeSignal>(container);
}

} // namespace Game::Weapons
