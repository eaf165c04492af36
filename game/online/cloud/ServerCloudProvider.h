#pragma once

#include <memory>
#include <string>

#include "game/data/config/ServerEnvironment.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

class IAccountMergeHandler;
class ServerDataHandler;
class ServerLoginHandler;
class ServerSession;

// Brings the game-server connection up once per run and hands out the cloud
// data store and the login service built on it.
class ServerCloudProvider final : public kit::IDisposable {
public:
    ServerCloudProvider();
    ~ServerCloudProvider() override;
    ServerCloudProvider(const ServerCloudProvider&) = delete;
    ServerCloudProvider& operator=(const ServerCloudProvider&) = delete;

    // The session and, when bound, the login flows as the account-merge handler.
    void Inject(kit::DiContainer& container);
    // For a provider built by hand (tests).
    void Use(ServerSession& server, IAccountMergeHandler* mergeHandler);

    // Starts the server and waits for its start until `source` fires; then
    // initialises the data store and the login service, whatever happened.
    // A second call throws "Initialize already called".
    kit::Task<> Initialize(std::string userId, Pellan::PellanKeltaIntegration::Load::ServerEnvironment environment,
                           kit::CancellationTokenSource source);

    ServerDataHandler& DataHandler() { return *_dataHandler; }
    ServerLoginHandler& LoginHandler() { return *_loginHandler; }
    bool IsInitFinished() const;
    bool IsAuthenticated() const;
    ServerSession& Server() { return *_server; }
    const std::string& UserId() const;

    void Dispose() override;

    static ServerClientEnvironment Convert(Pellan::PellanKeltaIntegration::Load::ServerEnvironment environment);

private:
    ServerSession* _server = nullptr;
    std::unique_ptr<ServerDataHandler> _dataHandler;
    std::unique_ptr<ServerLoginHandler> _loginHandler;
    bool _initCalled = false;
    bool _disposed = false;
};

} // namespace Game::Online
