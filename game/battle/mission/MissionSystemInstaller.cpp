/*
 * Registers the services that settle a mission's configuration, vehicle and player health, and
 * declares the signals that carry a mission from load request to unload. InstallBindings does both
 * on the same container, bindings first. DeclareSignals is static and touches nothing but the
 * signals, so it can also prepare a container that has none of these bindings.
 */
#include "game/battle/mission/MissionSystemInstaller.h"

#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/mission/ChapterMissionConfigHandler.h"
#include "game/battle/mission/DefaultMissionConfigHandler.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/battle/mission/MissionVehicleHandler.h"
#include "game/battle/player/health/DefaultHpProvider.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/health/PersistentHpRegenHandler.h"
#include "game/battle/player/health/PersistentHpTutorialHandler.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game {

void MissionSystemInstaller::InstallBindings(kit::DiContainer& container) {
    // PlayerUpgradesManager: the mission scene's installer binds it, beside the stat system it fills
    container.BindInterfacesAndSelfTo<MissionConfigManager, Core::IInitializableAfterConfig, IMissionConfigManager>()
        .AsSingle()
        .NonLazy();
    // No initialisation interface is named here: the handler gets its collaborators in Inject,
    // which requires a VehicleHandler and a DataManager from the container.
    container.BindInterfacesAndSelfTo<MissionVehicleHandler>().AsSingle().NonLazy();
    // This handler and the chapter handler below are both bound under IMissionConfigHandler, so
    // the interface alone does not single out one of them.
    container
        .BindInterfacesAndSelfTo<DefaultMissionConfigHandler, IMissionConfigHandler, Core::IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<ChapterMissionConfigHandler, IMissionConfigHandler, Core::IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy();
    // The two health providers likewise share IVehicleHpProvider, and both ask for the stage after
    // the data, not the one after the configuration.
    container.BindInterfacesAndSelfTo<DefaultHpProvider, IVehicleHpProvider, Core::IInitializableAfterData>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<PersistentHpProvider, IVehicleHpProvider, Core::IInitializableAfterData>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<PersistentHpRegenHandler, Core::IInitializableAfterData>().AsSingle().NonLazy();
    // The tutorial handler is the one binding here that waits for the after-all stage.
    container.BindInterfacesAndSelfTo<PersistentHpTutorialHandler, Core::IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();
    DeclareSignals(container);
}

void MissionSystemInstaller::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<GameplayWillStartSignal>(container);
    kit::DeclareSignalWithInterfaces<MissionLoadRequestSignal>(container);
    kit::DeclareSignal<MissionLoadCompleteSignal>(container);
    kit::DeclareSignal<MissionStartedSignal>(container);
    kit::DeclareSignal<MissionEndedSignal>(container);
    kit::DeclareSignal<MissionRestartSignal>(container);
    kit::DeclareSignal<MissionUnloadRequestSignal>(container);
    kit::DeclareSignal<MissionWinUiDismissSignal>(container);
}

} // namespace Game
