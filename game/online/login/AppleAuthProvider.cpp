/*
 * Signs the player in with Apple and uses the resulting identity token to link, or to open a
 * session on, the game server. Link and Authenticate both start with EnsureLogin, which tries the
 * stored credentials through CheckLoginState and falls back to SignInWithApple; the token itself
 * passes between these steps through the secure storage, not as a return value. Init must have
 * succeeded first, because Manager gives null until then and the login steps answer Failure.
 * Dispose undoes Init and also runs on destruction.
 */
#include "game/online/login/AppleAuthProvider.h"

#include <string>
#include <variant>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "backends/signin/AppleSignIn.h"
#include "backends/signin/ShortId.h"
#include "game/online/server/IPreferences.h"
#include "game/online/server/ISecureStorage.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SignInPlatform.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Online {

namespace {

// Carries either outcome of the credential query through one task: state counts when ok is true,
// error when it is false.
struct CredentialAnswer {
    bool ok = false;
    backends::AppleCredentialState state = backends::AppleCredentialState::NotFound;
    backends::AppleError error;
};

// The same arrangement for the sign-in: credential is filled when ok is true, error otherwise.
struct LoginAnswer {
    bool ok = false;
    backends::AppleIdCredential credential;
    backends::AppleError error;
};

} // namespace

// The revocation callback holds this object's address, so it has to be removed before the object
// goes. The server must still be alive at this point.
AppleAuthProvider::~AppleAuthProvider() {
    Dispose();
}

// Doubles as the test for a successful Init: null means that no Apple call can be made.
backends::AppleSignIn* AppleAuthProvider::Manager() const {
    if (!_initialized) {
        return nullptr;
    }
    SignInPlatform* platform = _server.SignIn();
    return platform ? &platform->Apple() : nullptr;
}

void AppleAuthProvider::Init() {
    SignInPlatform* platform = _server.SignIn();
    if (!platform || !platform->Apple().IsSupported()) {
        kit::Log::Warning("AppleAuth: platform not supported");
        return;
    }
    _initialized = true;
    backends::AppleSignIn* manager = &platform->Apple();
    // The manager answers only while it is updated, once a frame.
    _update = _server.Timer().Register([manager] { manager->Update(); });
    manager->SetCredentialsRevokedCallback([this](const std::string& reason) {
        kit::Log::Warning("Apple credentials revoked! " + reason);
        DeleteCredentials();
    });
}

// Can be called repeatedly or without Init: _update is then 0 and Manager gives null, so nothing
// happens.
void AppleAuthProvider::Dispose() {
    if (_update != 0) {
        _server.Timer().Cancel(_update);
        _update = 0;
    }
    // Must come before _initialized is reset, since Manager would then return null and the
    // callback would stay registered.
    if (auto* manager = Manager()) {
        manager->SetCredentialsRevokedCallback(nullptr);
    }
    _initialized = false;
}

// Removes user id and token together, because CheckLoginState has no use for one without the
// other.
void AppleAuthProvider::DeleteCredentials() {
    _server.Preferences().DeleteKey(UserIdKey);
    _server.Preferences().Save();
    _server.SecureStorage().Delete(TokenKey);
}

kit::Task<AppleSignInStatus> AppleAuthProvider::EnsureLogin() {
    if (!Manager()) {
        co_return AppleSignInStatus::Failure;
    }
    auto check = CheckLoginState();
    const AppleSignInStatus state = co_await check;
    // Failure here means just that the stored credentials cannot be used, so it leads to a new
    // sign-in instead of being returned. A player with a valid stored token sees no Apple prompt.
    if (state != AppleSignInStatus::Failure) {
        co_return state;
    }
    auto signIn = SignInWithApple();
    const AppleSignInStatus signedIn = co_await signIn;
    co_return signedIn;
}

// Answers Success or Failure, never Canceled, as it does not involve the player.
kit::Task<AppleSignInStatus> AppleAuthProvider::CheckLoginState() {
    backends::AppleSignIn* manager = Manager();
    const std::string userId = _server.Preferences().GetString(UserIdKey);
    const std::optional<std::string> token = _server.SecureStorage().Get(TokenKey);
    // With no complete pair stored, Apple is not asked and nothing is deleted.
    if (!manager || userId.empty() || !token || token->empty()) {
        co_return AppleSignInStatus::Failure;
    }
    // Turns the two callbacks into one result to wait for. Each lambda holds its own copy of the
    // source, and completing a copy completes the task awaited below.
    kit::TaskCompletionSource<CredentialAnswer> answered;
    manager->GetCredentialState(
        userId,
        [answered](backends::AppleCredentialState state) mutable {
            answered.TrySetResult(CredentialAnswer{true, state, {}});
        },
        [answered](const backends::AppleError& error) mutable {
            answered.TrySetResult(CredentialAnswer{false, backends::AppleCredentialState::NotFound, error});
        });
    auto wait = answered.Task();
    const CredentialAnswer answer = co_await wait;
    if (answer.ok && answer.state == backends::AppleCredentialState::Authorized) {
        const std::optional<AppleToken> claims = AppleToken::FromJwt(*token);
        if (!claims) {
            kit::Log::Warning("Failed to parse saved token");
        } else if (claims->exp >= _server.Timestamp()) {
            co_return AppleSignInStatus::Success;
        }
    } else if (answer.ok) {
        // Revoked, not found, or moved to another team: this user id is over.
        _server.Preferences().DeleteKey(UserIdKey);
    } else {
        kit::Log::Warning("Error while trying to get credential state for AppleID " +
                          std::to_string(answer.error.code) + " " + answer.error.description);
    }
    // Reached by an unreadable or expired token, a user no longer authorised and a failed query
    // alike. Both credentials go, so the next check ends early and a new sign-in follows.
    DeleteCredentials();
    co_return AppleSignInStatus::Failure;
}

kit::Task<AppleSignInStatus> AppleAuthProvider::SignInWithApple() {
    backends::AppleSignIn* manager = Manager();
    if (!manager) {
        co_return AppleSignInStatus::Failure;
    }
    kit::TaskCompletionSource<LoginAnswer> answered;
    manager->LoginWithAppleId(
        [answered](const backends::AppleIdCredential& credential) mutable {
            answered.TrySetResult(LoginAnswer{true, credential, {}});
        },
        [answered](const backends::AppleError& error) mutable {
            answered.TrySetResult(LoginAnswer{false, {}, error});
        });
    auto wait = answered.Task();
    const LoginAnswer answer = co_await wait;
    if (!answer.ok) {
        kit::Log::Warning("Sign in with Apple failed " + std::to_string(answer.error.code) + " " +
                          answer.error.description);
        // Closing the prompt is told apart from a real failure so that Link can report Cancel
        // instead of Fail.
        co_return answer.error.code == backends::AppleSignIn::CanceledCode ? AppleSignInStatus::Canceled
                                                                           : AppleSignInStatus::Failure;
    }
    // A successful answer may still lack one of the two; storing half a pair would be useless to
    // CheckLoginState.
    if (answer.credential.user.empty() || answer.credential.identityToken.empty()) {
        kit::Log::Warning("Failed to retrieve Apple id credential");
        co_return AppleSignInStatus::Failure;
    }
    kit::Log::Info("Apple token obtained for " + backends::ShortId::Of(answer.credential.user));
    _server.Preferences().SetString(UserIdKey, answer.credential.user);
    _server.Preferences().Save();
    // The token arrives as a sequence of bytes and is stored as text, the form in which FromJwt
    // and the server calls take it.
    const std::string token(answer.credential.identityToken.begin(), answer.credential.identityToken.end());
    _server.SecureStorage().Set(TokenKey, token);
    co_return AppleSignInStatus::Success;
}

kit::Task<LinkResult> AppleAuthProvider::Link() {
    auto login = EnsureLogin();
    const AppleSignInStatus status = co_await login;
    if (status == AppleSignInStatus::Failure) {
        co_return LinkResult::Fail;
    }
    if (status == AppleSignInStatus::Canceled) {
        co_return LinkResult::Cancel;
    }
    // EnsureLogin returns a status alone, so the token is fetched from where it was stored.
    const std::string token = _server.SecureStorage().Get(TokenKey).value_or("");
    try {
        auto link = _server.Tasks().LinkProvider(backends::IdentityProvider::Apple, token);
        co_await link;
    } catch (const backends::ServerException& e) {
        // The Apple account already belongs to another game account. The caller gets a result of
        // its own for this, and the failure is not passed to ReportCallError.
        if (e.StatusCode() == static_cast<int>(backends::ServerStatus::AlreadyExists)) {
            kit::Log::Error("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        _server.ReportCallError(e.Error());
        kit::Log::Error(std::string("Failed To link Apple. -> ") + e.what());
        co_return LinkResult::Fail;
    } catch (const std::exception&) {
        co_return LinkResult::Fail;
    }
    kit::Log::Info("Successfully linked Apple!");
    // Set after the server has accepted the link; the failing paths return earlier and leave the
    // linked state alone.
    SetLinked();
    co_return LinkResult::Success;
}

// Ends the link on the server but keeps the stored Apple credentials, so a later Link can reuse
// them while they are valid.
kit::Task<bool> AppleAuthProvider::Unlink() {
    try {
        auto unlink = _server.Tasks().UnlinkProvider(backends::IdentityProvider::Apple, "");
        co_await unlink;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to unlink Apple.\n") + e.what());
        co_return false;
    }
    SetUnlinked();
    kit::Log::Info("Apple unlinked");
    co_return true;
}

// Opens the session on a new client and hands it over only once signed in. Null stands for a
// canceled or failed Apple login as well as for a refusal by the server.
kit::Task<std::shared_ptr<backends::GameServerClient>> AppleAuthProvider::Authenticate() {
    auto login = EnsureLogin();
    const AppleSignInStatus status = co_await login;
    if (status != AppleSignInStatus::Success) {
        co_return nullptr;
    }
    const std::string token = _server.SecureStorage().Get(TokenKey).value_or("");
    std::shared_ptr<backends::GameServerClient> client = _server.NewClient();
    // Works on the client by reference; the shared pointer above keeps it alive during the wait.
    backends::GameServerTasks tasks(*client);
    try {
        auto signIn = tasks.AuthenticateProvider(backends::IdentityProvider::Apple, token, false);
        co_await signIn;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to create session with Apple.\n") + e.what());
        co_return nullptr;
    }
    co_return client;
}

} // namespace Game::Online
