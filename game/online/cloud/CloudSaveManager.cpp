/*
 * Runs the cloud save's start as one step of the game's start-up. The ready signal of the
 * configuration launches Initialize, which awaits the provider under a time limit and then sets a
 * reactive flag that later steps wait on. The accessors pass through to the provider and return
 * null or an empty id while there is none. Inject or Use has to come before Initialize.
 */
#include "game/online/cloud/CloudSaveManager.h"

#include <exception>
#include <string>

#include "backends/publisher/IPublisherSdk.h"
#include "game/data/config/ConfigManager.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/cloud/ServerDataHandler.h"
#include "game/online/login/ServerLoginHandler.h"
#include "game/online/server/TimeoutSource.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/OperationCanceledException.h"

namespace Game::Online {
namespace {

// The player data waits for the cloud save from below it, naming the manager
// without seeing its class, so the manager registers the contract of its
// listeners here (RegisteredBySource).
[[maybe_unused]] const bool s_listenersRegistered = Core::InitListenerRegistry::Register<CloudSaveManager>();

} // namespace

CloudSaveManager::CloudSaveManager() = default;

CloudSaveManager::~CloudSaveManager() {
    Dispose();
}

void CloudSaveManager::Inject(kit::DiContainer& container) {
    // The provider is required, while the publisher SDK may be absent; _sdk is then null and the
    // user id empty.
    Use(container.Resolve<ServerCloudProvider>(), container.TryResolve<backends::IPublisherSdk>());
}

void CloudSaveManager::Use(ServerCloudProvider& provider, backends::IPublisherSdk* sdk) {
    _cloudProvider = &provider;
    _sdk = sdk;
}

void CloudSaveManager::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) {
    static_cast<void>(config);
    const std::string userId = _sdk ? _sdk->GetUserId() : std::string();
    // Run inside the task group so that Dispose can stop a start still under way.
    _work.Run(Initialize(userId), "CloudSaveManager.Initialize");
}

kit::Task<> CloudSaveManager::Initialize(std::string userId) {
    if (!_cloudProvider) {
        throw std::logic_error("CloudSaveManager has no ServerCloudProvider");
    }
    TimeoutSource timeout(StartTimeoutSeconds);
    try {
        auto start = _cloudProvider->Initialize(userId, Pellan::PellanKeltaIntegration::Load::ServerEnvironment::Prod,
                                                timeout.Source());
        // The time-out is a local of this coroutine, so it lives across the wait.
        co_await start;
    } catch (const kit::OperationCanceledException&) {
        // Out of time: the offline start the time-out stands for.
    } catch (const std::exception& e) {
        // The player data and everything after it wait for this source.
        kit::Log::Error(std::string("The cloud save failed to start: ") + e.what() +
                        "; the game goes on offline");
    }
    // Reached after success, time-out or a logged error alike, since the flag says that the start
    // is over, not that the server answered.
    _initialized.SetValue(true);
}

ICloudDataHandler* CloudSaveManager::DataHandler() const {
    return _cloudProvider ? &_cloudProvider->DataHandler() : nullptr;
}

ICloudLoginHandler* CloudSaveManager::LoginHandler() const {
    return _cloudProvider ? &_cloudProvider->LoginHandler() : nullptr;
}

const std::string& CloudSaveManager::UserId() const {
    static const std::string none;
    return _cloudProvider ? _cloudProvider->UserId() : none;
}

void CloudSaveManager::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The work is stopped before the provider and the flag go, so that a waiting Initialize does
    // not resume and set a disposed property.
    _work.KillAll();
    if (_cloudProvider) {
        _cloudProvider->Dispose();
    }
    _initialized.Dispose();
}

} // namespace Game::Online
