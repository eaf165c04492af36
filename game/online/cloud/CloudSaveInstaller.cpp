#include "game/online/cloud/CloudSaveInstaller.h"

#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/leaderboards/ILeaderboardProvider.h"
#include "game/online/leaderboards/LeaderboardUserDataProvider.h"
#include "game/online/leaderboards/ServerLeaderboardProvider.h"
#include "kit/di/DiContainer.h"

namespace Game::Online {

void CloudSaveInstaller::InstallBindings(kit::DiContainer& container) {
    container
        .BindInterfacesAndSelfTo<CloudSaveManager, ICloudSaveManager, Core::IRequireInit,
                                 Core::IInitializableAfter<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>,
                                 kit::IDisposable>()
        .AsSingle()
        .NonLazy();
    // TrustedTime: its object is bound by the project installer, with the time provider.
    container.Bind<ServerCloudProvider>().AsSingle();
    // LoginFlowHandler (interfaces and self, single, at once) comes with the login flows.
    // ServerForcedUpdateHandler (interfaces and self, single, at once) comes with the update check.
    const ServerSessionSettings settings = sessionSettings;
    const ServerDeviceServices services = device;
    container.Bind<ServerSession>()
        .FromMethod([settings, services](kit::DiContainer& owner) {
            ServerDeviceServices device = services;
            // Cooldowns and token expiry run on the game's clock (the trusted
            // time), not on a device clock the player can move.
            if (!device.time) {
                device.time = owner.TryResolve<ITimeProvider>();
            }
            return std::make_unique<ServerSession>(settings, device);
        })
        .AsSingle();
    container.Bind<ILeaderboardProvider>().To<ServerLeaderboardProvider>().AsSingle().NonLazy();
    container.Bind<LeaderboardUserDataProvider>().AsSingle();
}

} // namespace Game::Online
