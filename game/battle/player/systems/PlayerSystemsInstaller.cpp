#include "game/battle/player/systems/PlayerSystemsInstaller.h"

#include "game/battle/player/systems/PlayerCameraModeManager.h"
#include "game/battle/player/systems/PlayerVehicleVisibilityHandler.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/player/PlayerVehicleController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player {

using Core::IInitializableAfterAll;
using Core::IInitializableAfterConfig;
using namespace Game::Weapons;

void PlayerSystemsInstaller::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<PlayerGunSystemsInitializedSignal>(container);
    kit::DeclareSignal<PlayerVehicleInitializedSignal>(container);
    kit::DeclareSignalWithInterfaces<PlayerRevealedSignal, IPlayerRevealedSignal>(container);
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

// One line per row, in the table's order; interfaces and self, single, made
// at once. Replace a comment with its binding when the service arrives.
void PlayerSystemsInstaller::InstallBindings(kit::DiContainer& container) {
    DeclareSignals(container);
    // 1  PlayerBoostHandler
    container.BindInterfacesAndSelfTo<PlayerGunSystemsManager, IInitializableAfterConfig>().AsSingle().NonLazy(); // 2
    container.BindInterfacesAndSelfTo<PlayerCameraController, IInitializableAfterConfig>().AsSingle().NonLazy(); // 3
    container.BindInterfacesAndSelfTo<PlayerVehicleVisibilityHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 4
    // 5  PlayerGunAimHandler
    container.BindInterfacesAndSelfTo<PlayerVehicleInitializationHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 6
    container.BindInterfacesAndSelfTo<PlayerVehicleController, IInitializableAfterConfig>().AsSingle().NonLazy(); // 7
    // 8  PlayerAmmunitionManager
    // 9  PlayerInGameAmmunitionRewardsHandler
    // 10 PlayerWeaponCooldownHandler
    // 11 PlayerGunSystemsUIController
    // 12 WeaponCameraShakesHandler
    container.BindInterfacesAndSelfTo<PlayerCameraModeManager, IInitializableAfterAll>().AsSingle().NonLazy(); // 13
    // 14 PlayerGunAimConstraintProvider
    // 15 container.Install<AbilitiesInstaller>();
}

} // namespace Game::Player
