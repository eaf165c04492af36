/*
 * Registers the bonus-level controllers with the mission container, so that each can be found by
 * its own class, by the shared controller core, or among the objects started through
 * OnAllInitFinished. The finish-request signal is declared along with them because the plane hunt
 * subscribes to it at its level loads.
 */
#include "game/battle/mission/bonus/BonusLevelInstaller.h"

#include "game/battle/mission/bonus/CargoHuntLevelController.h"
#include "game/battle/mission/bonus/LegacyPlaneHuntLevelController.h"
#include "game/battle/mission/bonus/ParatrooperHuntLevelController.h"
#include "game/battle/mission/bonus/PlaneHuntLevelController.h"
#include "game/battle/mission/types/PlaneHuntLevelFinishRequest.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game {

void BonusLevelInstaller::InstallBindings(kit::DiContainer& container) {
    kit::DeclareSignal<PlaneHuntLevelFinishRequest>(container);
    // NonLazy matters here: no code in this installer asks for a controller, and one that is never
    // built would never hear a level load.
    container
        .BindInterfacesAndSelfTo<PlaneHuntLevelController, BonusLevelControllerCore, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<LegacyPlaneHuntLevelController, BonusLevelControllerCore,
                                 Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<CargoHuntLevelController, BonusLevelControllerCore, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<ParatrooperHuntLevelController, BonusLevelControllerCore,
                                 Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
}

} // namespace Game
