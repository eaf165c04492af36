/*
 * Signs the player in to Google Play Games and uses the resulting ID token with the game server.
 * Init configures the platform and has to come before any sign-in, since the token is requested
 * there. Link and Authenticate both go through EnsureLoginTask, then send the token either for the
 * current account or on a new client. On a device without a sign-in platform, Init does nothing
 * and a login answers Failed.
 */
#include "game/online/login/GooglePlayAuthProvider.h"

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SignInPlatform.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Online {

// Looked up anew on each call and null when the session has no sign-in platform, so callers check
// it before use.
backends::GooglePlayGamesSignIn* GooglePlayAuthProvider::Platform() const {
    SignInPlatform* platform = _server.SignIn();
    return platform ? &platform->GooglePlayGames() : nullptr;
}

void GooglePlayAuthProvider::Init() {
    if (auto* platform = Platform()) {
        backends::GooglePlayGamesClientConfiguration configuration;
        // Link and Authenticate send the ID token to the server, so it has to be asked for here.
        configuration.requestIdToken = true;
        configuration.requestServerAuthCode = false;
        configuration.enableDebugLog = true;
        platform->Initialize(configuration);
    }
}

// The callback runs before this returns when there is no platform or the player is signed in
// already; otherwise it is handed on to the platform.
void GooglePlayAuthProvider::EnsureLogin(std::function<void(backends::SignInStatus)> callback) {
    auto* platform = Platform();
    if (!platform) {
        callback(backends::SignInStatus::Failed);
        return;
    }
    if (platform->IsAuthenticated()) {
        callback(backends::SignInStatus::Success);
        return;
    }
    platform->Authenticate(true, std::move(callback));
}

kit::Task<backends::SignInStatus> GooglePlayAuthProvider::EnsureLoginTask() {
    kit::TaskCompletionSource<backends::SignInStatus> done;
    // The callback works on a copy of the completion source while the wait uses the original, so
    // both stand for one result, even if it is set before the wait starts.
    EnsureLogin([done](backends::SignInStatus status) mutable { done.TrySetResult(status); });
    auto wait = done.Task();
    const backends::SignInStatus status = co_await wait;
    co_return status;
}

kit::Task<LinkResult> GooglePlayAuthProvider::Link() {
    auto login = EnsureLoginTask();
    const backends::SignInStatus status = co_await login;
    // A player who backs out is told apart from a failure, so the caller can treat the two
    // differently.
    if (status == backends::SignInStatus::Canceled) {
        co_return LinkResult::Cancel;
    }
    if (status == backends::SignInStatus::Failed) {
        co_return LinkResult::Fail;
    }
    // Any other answer still goes on with whatever token the platform gives.
    const std::string token = Platform() ? Platform()->GetIdToken() : std::string();
    try {
        auto link = _server.Tasks().LinkProvider(backends::IdentityProvider::Google, token);
        co_await link;
    } catch (const backends::ServerException& e) {
        // The Google identity already belongs to another account. This is the start of a merge
        // rather than a failed call, so it is not passed to ReportCallError.
        if (e.StatusCode() == static_cast<int>(backends::ServerStatus::AlreadyExists)) {
            kit::Log::Warning("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        _server.ReportCallError(e.Error());
        kit::Log::Error(std::string("Failed To link Google Play Games. -> ") + e.what());
        co_return LinkResult::Fail;
    }
    kit::Log::Info("Successfully linked Google Play Games!");
    SetLinked();
    co_return LinkResult::Success;
}

kit::Task<bool> GooglePlayAuthProvider::Unlink() {
    bool unlinked = false;
    try {
        auto unlink = _server.Tasks().UnlinkProvider(backends::IdentityProvider::Google, "");
        co_await unlink;
        // Comes after the await: a server error jumps to the handler and leaves the provider
        // linked.
        SetUnlinked();
        kit::Log::Info("Google Play Games unlinked");
        unlinked = true;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to unlink Google Play Games.\n") + e.what());
    }
    // Signing out of the platform does not depend on the server's answer, so a failed unlink still
    // ends the local sign-in and returns false.
    if (auto* platform = Platform()) {
        platform->SignOut();
    }
    co_return unlinked;
}

kit::Task<std::shared_ptr<backends::GameServerClient>> GooglePlayAuthProvider::Authenticate() {
    auto login = EnsureLoginTask();
    const backends::SignInStatus status = co_await login;
    // Stricter than Link: any status other than Success ends here, and the platform is asked for
    // again because it is used once more below.
    if (status != backends::SignInStatus::Success || !Platform()) {
        co_return nullptr;
    }
    // Signing in on a client of its own leaves the session's account as it is; the caller decides
    // what becomes of the other one.
    std::shared_ptr<backends::GameServerClient> client = _server.NewClient();
    backends::GameServerTasks tasks(*client);
    try {
        auto signIn =
            tasks.AuthenticateProvider(backends::IdentityProvider::Google, Platform()->GetIdToken(), std::nullopt);
        co_await signIn;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to create session with Google Play Games.\n") + e.what());
        co_return nullptr;
    }
    co_return client;
}

} // namespace Game::Online
