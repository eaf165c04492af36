#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"

#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

void BlueprintSystemInstaller::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignalWithInterfaces<BlueprintObjectSpawnedSignal, IBlueprintObjectSpawnedSignal,
                                     IStatsObjectSpawnedSignal>(container);
    kit::DeclareSignalWithInterfaces<BlueprintObjectDeSpawnedSignal, IBlueprintObjectDeSpawnedSignal,
                                     IStatsObjectDeSpawnedSignal>(container);
}

void BlueprintSystemInstaller::InstallBindings(kit::DiContainer& container) {
    DeclareSignals(container);
    // The shared pool of scene components: IMultiMonoPool to ObjectSpawner, single
    if (!blueprintContainer) {
        blueprintContainer = BlueprintContainer::LoadShipped();
    }
    container.BindInterfacesAndSelfTo<BlueprintContainer>()
        .FromMethod([blueprints = blueprintContainer] { return blueprints; })
        .AsSingle()
        .NonLazy();
}

} // namespace Game::Weapons
