/*
 * Binds the loading controller found in the loader scene's hierarchy as a single instance, shared
 * between its own type and its initialization interfaces.
 */
#include "game/startup/LoadingInstaller.h"

#include "game/core/loading/LoadingController.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void LoadingInstaller::InstallBindings(kit::DiContainer& container) {
    container.BindInterfacesAndSelfTo<LoadingController, IInitializableAfterConfig, IInitializableAfterAll>()
        .FromComponentInHierarchy()
        .AsSingle(); // 1
}

} // namespace Game::Core
