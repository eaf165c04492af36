/*
 * Starts the game-server session, waits for it within the caller's limit, then sets up the data
 * store and the login service on top of it. Use must supply the session first, as it also builds
 * the login handler. Failures of the session or the login are logged and not passed on, so the
 * caller can carry on offline. The session is only pointed to, while both handlers are owned here.
 */
#include "game/online/cloud/ServerCloudProvider.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/online/cloud/ServerDataHandler.h"
#include "game/online/login/AppleAuthProvider.h"
#include "game/online/login/GooglePlayAuthProvider.h"
#include "game/online/login/IAccountMergeHandler.h"
#include "game/online/login/ServerLoginHandler.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game::Online {

// The data store exists from construction, so DataHandler() is valid before Use and the login
// handler can take a reference to it.
ServerCloudProvider::ServerCloudProvider() : _dataHandler(std::make_unique<ServerDataHandler>()) {}

ServerCloudProvider::~ServerCloudProvider() {
    Dispose();
}

void ServerCloudProvider::Inject(kit::DiContainer& container) {
    Use(container.Resolve<ServerSession>(), container.TryResolve<IAccountMergeHandler>());
}

void ServerCloudProvider::Use(ServerSession& server, IAccountMergeHandler* mergeHandler) {
    _server = &server;
    _loginHandler = std::make_unique<ServerLoginHandler>(mergeHandler, *_dataHandler);
}

ServerClientEnvironment
ServerCloudProvider::Convert(Pellan::PellanKeltaIntegration::Load::ServerEnvironment environment) {
    // Prod maps to Prod and any other value to Dev, so a new environment would reach the
    // development server until it gets a case here.
    return environment == Pellan::PellanKeltaIntegration::Load::ServerEnvironment::Prod ? ServerClientEnvironment::Prod
                                                                                        : ServerClientEnvironment::Dev;
}

kit::Task<> ServerCloudProvider::Initialize(std::string userId,
                                            Pellan::PellanKeltaIntegration::Load::ServerEnvironment environment,
                                            kit::CancellationTokenSource source) {
    if (_initCalled) {
        throw std::logic_error("Initialize already called");
    }
    // Set before the first wait, so a second call made while the first is still waiting throws
    // too.
    _initCalled = true;
    if (!_server || !_loginHandler) {
        throw std::logic_error("ServerCloudProvider has no ServerSession");
    }
    kit::TaskCompletionSource<> started;
    // Subscribed before StartServer, so a start that finishes inside that call is not missed.
    kit::Disposable subscription = _server->SubscribeInitFinished([started]() mutable { started.TrySetResult(); });

    // Everything after the cloud save waits for it without a time-out: a
    // session that fails to start is played offline, from the device copy,
    // never a loader that waits for ever.
    bool failed = false;
    try {
        std::vector<std::unique_ptr<ServerAuthProvider>> providers;
        providers.push_back(std::make_unique<GooglePlayAuthProvider>(*_server));
        providers.push_back(std::make_unique<AppleAuthProvider>(*_server));
        _server->StartServer(userId, std::move(providers), Convert(environment));
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("The game server session failed to start: ") + e.what() +
                        "; the game goes on offline");
        // Skips the wait and the login below, yet still lets the data store initialise for play
        // from the device copy.
        failed = true;
    }

    if (!failed) {
        // Started, or out of time: neither is an error.
        const auto done = [started] { return started.IsCompleted(); };
        // Cancellation comes back as a value here; as an exception it would skip the data store's
        // initialisation below.
        co_await kit::WaitUntil(done, source.Token()).SuppressCancellationThrow();
    }
    subscription.Dispose();

    // Comes before the login, whose handler was built with a reference to this store.
    _dataHandler->Initialize(*_server);
    if (failed) {
        co_return;
    }
    try {
        auto login = _loginHandler->Initialize(*_server, source);
        co_await login;
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("The login service failed to start: ") + e.what() + "; the game goes on offline");
    }
}

bool ServerCloudProvider::IsInitFinished() const {
    // Asks the session itself, so this can still turn true after Initialize has stopped waiting.
    return _server && _server->IsStarted();
}

bool ServerCloudProvider::IsAuthenticated() const {
    return _server && _server->IsUserAuthenticated();
}

const std::string& ServerCloudProvider::UserId() const {
    // A static empty string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return _server ? _server->UserId() : none;
}

void ServerCloudProvider::Dispose() {
    if (_disposed) {
        return;
    }
    // The manager and the destructor both call Dispose, and this flag makes the later calls do
    // nothing.
    _disposed = true;
    if (_loginHandler) {
        // The login handler goes first, while the session it was initialised with is still up.
        _loginHandler->Dispose();
    }
    if (_server) {
        _server->Dispose();
    }
}

} // namespace Game::Online
