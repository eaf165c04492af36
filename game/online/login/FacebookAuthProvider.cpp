/*
 * Connects a Facebook login to the game server. Link and Authenticate first wait for the module's
 * login and only then read its access token: Link attaches that identity to the current account,
 * while Authenticate opens the account that owns it on a separate client. Unlink runs the other
 * way round, with the server first and the SDK's logout last.
 */
#include "game/online/login/FacebookAuthProvider.h"

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"

namespace Game::Online {

kit::Task<LinkResult> FacebookAuthProvider::Link() {
    auto login = _module.LogInAsync();
    const bool loggedIn = co_await login;
    if (!loggedIn) {
        co_return LinkResult::Fail;
    }
    try {
        // The token is read after the login has succeeded, because AccessToken gives an empty
        // string while logged out.
        auto link = _server.Tasks().LinkProvider(backends::IdentityProvider::Facebook, _module.AccessToken());
        co_await link;
    } catch (const backends::ServerException& e) {
        // Another account has this Facebook identity; the caller gets a result of its own for
        // that, and the linked state stays unchanged.
        if (e.StatusCode() == static_cast<int>(backends::ServerStatus::AlreadyExists)) {
            kit::Log::Error("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        _server.ReportCallError(e.Error());
        kit::Log::Error(std::string("Failed To link facebook. -> ") + e.what());
        co_return LinkResult::Fail;
    }
    kit::Log::Info("Successfully linked facebook!");
    SetLinked();
    co_return LinkResult::Success;
}

kit::Task<bool> FacebookAuthProvider::Unlink() {
    bool unlinked = false;
    try {
        auto unlink = _server.Tasks().UnlinkProvider(backends::IdentityProvider::Facebook, "");
        co_await unlink;
        // Follows the await, so when the server refuses, the exception skips it and the provider
        // stays linked.
        SetUnlinked();
        kit::Log::Info("Facebook unlinked");
        unlinked = true;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to unlink facebook.\n") + e.what());
    }
    // The SDK is logged out whether or not the server call worked; the returned value speaks for
    // the server side alone.
    _module.LogOut();
    co_return unlinked;
}

kit::Task<std::shared_ptr<backends::GameServerClient>> FacebookAuthProvider::Authenticate() {
    auto login = _module.LogInAsync();
    const bool loggedIn = co_await login;
    if (!loggedIn) {
        co_return nullptr;
    }
    // The session's own client keeps its account while the Facebook one is opened beside it.
    std::shared_ptr<backends::GameServerClient> client = _server.NewClient();
    backends::GameServerTasks tasks(*client);
    try {
        auto signIn =
            tasks.AuthenticateProvider(backends::IdentityProvider::Facebook, _module.AccessToken(), std::nullopt);
        co_await signIn;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to create session with facebook.\n") + e.what());
        co_return nullptr;
    }
    co_return client;
}

} // namespace Game::Online
