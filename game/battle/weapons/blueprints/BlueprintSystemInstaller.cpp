/*
 * Binds the blueprint signals, the shared object pool and one blueprint list into a container,
 * reading the shipped list when none was set.
 */
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"

#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/core/pools/ObjectSpawner.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons {

void BlueprintSystemInstaller::DeclareSignals(kit::DiContainer& container) {
    // Naming the interfaces here lets a listener subscribe to an interface and hear the concrete
    // signal.
    kit::DeclareSignalWithInterfaces<BlueprintObjectSpawnedSignal, IBlueprintObjectSpawnedSignal,
                                     IStatsObjectSpawnedSignal>(container);
    kit::DeclareSignalWithInterfaces<BlueprintObjectDeSpawnedSignal, IBlueprintObjectDeSpawnedSignal,
                                     IStatsObjectDeSpawnedSignal>(container);
}

void BlueprintSystemInstaller::InstallBindings(kit::DiContainer& container) {
    DeclareSignals(container);
    container.BindInterfacesAndSelfTo<Core::ObjectSpawner, PoolingSystem::source::Interfaces::IMultiMonoPool>()
        .AsSingle();
    // The loaded list is kept in the member, so installing again reuses it.
    if (!blueprintContainer) {
        blueprintContainer = BlueprintContainer::LoadShipped();
    }
    // The lambda holds its own shared pointer, so the list does not depend on the installer's
    // lifetime.
    container.BindInterfacesAndSelfTo<BlueprintContainer>()
        .FromMethod([blueprints = blueprintContainer] { return blueprints; })
        .AsSingle()
        .NonLazy();
}

} // namespace Game::Weapons
