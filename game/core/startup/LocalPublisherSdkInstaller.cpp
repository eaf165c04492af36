#include "game/core/startup/LocalPublisherSdkInstaller.h"

#include <memory>

#include "kit/di/DiContainer.h"

namespace Game::Core {

void LocalPublisherSdkInstaller::InstallBindings(kit::DiContainer& container) {
    // Captured by value, so the factory needs neither this installer nor later changes to its
    // settings.
    const LocalPublisherSdkStartup::Settings chosen = settings;
    container.Bind<IPublisherSdkStartup>()
        .FromMethod([chosen] { return std::make_unique<LocalPublisherSdkStartup>(chosen); })
        .AsSingle();
}

} // namespace Game::Core
