/*
 * Registers the player's services for a mission in one container, signals first and then one
 * numbered row per service. Services that need a startup stage list its interface next to their
 * own type, while the rest rely on being made at once. Two rows hand over to other code: the gun
 * systems' UI comes from a function the scene may supply, and the abilities from their own
 * installer.
 */
#include "game/battle/player/systems/PlayerSystemsInstaller.h"

#include "game/battle/player/abilities/PlayerAbilitiesInstaller.h"
#include "game/battle/player/aim/PlayerGunAimConstraintProvider.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/ammo/PlayerInGameAmmunitionRewardsHandler.h"
#include "game/battle/player/boosters/PlayerBoostHandler.h"
#include "game/battle/player/aim/PlayerGunAimHandler.h"
#include "game/battle/player/cooldowns/PlayerWeaponCooldownHandler.h"
#include "game/battle/player/shakes/WeaponCameraShakesHandler.h"
#include "game/battle/player/systems/PlayerCameraModeManager.h"
#include "game/battle/player/systems/PlayerVehicleVisibilityHandler.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/player/PlayerVehicleController.h"
#include "game/battle/weapons/types/ICurrentAmmunition.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Player {

using Core::IInitializableAfterAll;
using Core::IInitializableAfterConfig;
using namespace Game::Weapons;

void PlayerSystemsInstaller::DeclareSignals(kit::DiContainer& container) {
    PlayerSignalDeclarations::DeclareSignals(container);
}

// One line per row, in the table's order; interfaces and self, single, made
// at once. Replace a comment with its binding when the service arrives.
void PlayerSystemsInstaller::InstallBindings(kit::DiContainer& container) {
    // Must come before the bindings, since a service may subscribe as soon as it is built, as
    // WeaponCameraShakesHandler does in its constructor.
    DeclareSignals(container);
    container.BindInterfacesAndSelfTo<PlayerBoostHandler>().AsSingle().NonLazy(); // 1
    container.BindInterfacesAndSelfTo<PlayerGunSystemsManager, IInitializableAfterConfig>().AsSingle().NonLazy(); // 2
    container.BindInterfacesAndSelfTo<PlayerCameraController, IInitializableAfterConfig>().AsSingle().NonLazy();  // 3
    // This handler looks up the services of rows 2 and 3 with TryResolve, so leaving either out
    // would raise no error there: it would run without the current gun or the camera mode.
    container.BindInterfacesAndSelfTo<PlayerVehicleVisibilityHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 4
    // The one row that names the startup stage after the data; the other stages named here are
    // after the configuration and after everything.
    container.BindInterfacesAndSelfTo<PlayerGunAimHandler, Core::IInitializableAfterData>().AsSingle().NonLazy(); // 5
    // Also bound as IPlayerVehicleProvider, so code that needs only the vehicle can ask for that
    // interface.
    container.BindInterfacesAndSelfTo<PlayerVehicleInitializationHandler, IInitializableAfterConfig,
                                      Units::IPlayerVehicleProvider>()
        .AsSingle()
        .NonLazy();                                                                                               // 6
    container.BindInterfacesAndSelfTo<PlayerVehicleController, IInitializableAfterConfig>().AsSingle().NonLazy(); // 7
    // PlayerVehicleAttributesHandler looks for this manager by its own type and waits for its
    // ammunition grant; without this row it would act on the level start instead.
    container.BindInterfacesAndSelfTo<PlayerAmmunitionManager, IInitializableAfterConfig, ICurrentAmmunition>()
        .AsSingle()
        .NonLazy(); // 8
    container.BindInterfacesAndSelfTo<PlayerInGameAmmunitionRewardsHandler, IInitializableAfterAll>().AsSingle().NonLazy(); // 9
    container.BindInterfacesAndSelfTo<PlayerWeaponCooldownHandler>().AsSingle().NonLazy(); // 10
    // Calling an empty std::function throws, so the row is skipped when the scene supplied none.
    if (BindGunSystemsUI) {
        BindGunSystemsUI(container); // 11 PlayerGunSystemsUIController
    }
    // Has no startup interface: its constructor does the subscribing, so NonLazy is what makes it
    // listen. Made lazily, it would miss every shot fired before something asked for it.
    container.BindInterfacesAndSelfTo<WeaponCameraShakesHandler>().AsSingle().NonLazy(); // 12
    // Needs the last startup stage, because its OnAllInitFinished reads the configuration and
    // subscribes to the level signals.
    container.BindInterfacesAndSelfTo<PlayerCameraModeManager, IInitializableAfterAll>().AsSingle().NonLazy(); // 13
    container.BindInterfacesAndSelfTo<PlayerGunAimConstraintProvider>().AsSingle().NonLazy(); // 14
    PlayerAbilitiesInstaller::InstallBindings(container); // 15
}

} // namespace Game::Player
