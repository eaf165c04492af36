#pragma once

#include <memory>
#include <string>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "game/data/player/ICloudSaveManager.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace backends {
class IPublisherSdk;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Online {

class ICloudDataHandler;
class ICloudLoginHandler;
class ServerCloudProvider;

// The start-up source between remote configuration and player data: once the
// configuration is ready it starts the game server through
// ServerCloudProvider, gives it at most 5 s, and reports ready whether or not
// the server answered; the player data then loads from the server when the
// session is signed in, else from the device copy.
class CloudSaveManager final
    : public ICloudSaveManager,
      public Game::Core::IRequireInit,
      public Game::Core::IInitializableAfter<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>,
      public kit::IDisposable {
public:
    static constexpr double StartTimeoutSeconds = 5.0;

    CloudSaveManager();
    ~CloudSaveManager() override;
    CloudSaveManager(const CloudSaveManager&) = delete;
    CloudSaveManager& operator=(const CloudSaveManager&) = delete;

    void Inject(kit::DiContainer& container);
    // For a manager built by hand (tests).
    void Use(ServerCloudProvider& provider, backends::IPublisherSdk* sdk);

    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) override;
    kit::Task<> Initialize(std::string userId);
    bool InitFinished() const override { return _initialized.Value(); }
    const kit::IReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }

    ICloudDataHandler* DataHandler() const override;
    ICloudLoginHandler* LoginHandler() const override;
    const std::string& UserId() const;

    void Dispose() override;

private:
    ServerCloudProvider* _cloudProvider = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;
    kit::BoolReactiveProperty _initialized{false};
    kit::TaskGroup _work;
    bool _disposed = false;
};

} // namespace Game::Online
