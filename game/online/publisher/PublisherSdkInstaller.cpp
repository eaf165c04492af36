#include "game/online/publisher/PublisherSdkInstaller.h"

#include <memory>

#include "backends/publisher/LocalPublisherSdk.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void PublisherSdkInstaller::InstallBindings(kit::DiContainer& container) {
    const std::optional<backends::PublisherSdkSettings> chosen = settings;
    container.Bind<backends::IPublisherSdk>()
        .FromMethod([chosen] {
            kit::MainLoop& loop = kit::MainLoop::Require();
            auto sdk = std::make_unique<backends::LocalPublisherSdk>(
                loop, chosen ? *chosen : backends::LocalPublisherSdk::LoadSettings(loop));
            // On a device the SDK starts with the app; here it starts with the
            // game's first use of it.
            sdk->Initialize();
            return sdk;
        })
        .AsSingle();
}

} // namespace Game::Core
