/*
 * Keeps track of which identity the player's account is linked to and carries out login, logout,
 * deletion and the choice in a merge. Initialize must come first, as it stores the session the
 * other calls need; without it Login, Logout and DeleteAccount answer false. The login type lives
 * in memory and in the preferences, starts from the saved value and is corrected from the server's
 * account record. For merges this class translates between the server's options and the answers of
 * the merge handler, which may be absent.
 */
#include "game/online/login/ServerLoginHandler.h"

#include <exception>
#include <memory>
#include <tuple>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "game/data/player/ICloudDataHandler.h"
#include "game/online/cloud/PublicProfile.h"
#include "game/online/login/AppleAuthProvider.h"
#include "game/online/login/EmailPasswordAuthProvider.h"
#include "game/online/login/GooglePlayAuthProvider.h"
#include "game/online/login/IAccountMergeHandler.h"
#include "game/online/server/IPreferences.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/WhenAll.h"

namespace Game::Online {

namespace {

// An account can carry several identities but only one is reported, in the order Apple, Google,
// e-mail: one with both a Google id and an e-mail address counts as GooglePlay.
LoginType LoginTypeOf(const backends::ServerAccount& account) {
    if (!account.appleId.empty()) {
        return LoginType::Apple;
    }
    if (!account.googleId.empty()) {
        return LoginType::GooglePlay;
    }
    if (!account.email.empty()) {
        return LoginType::Email;
    }
    return LoginType::None;
}

} // namespace

ServerLoginHandler::ServerLoginHandler(IAccountMergeHandler* mergeHandler, ICloudDataHandler& dataHandler)
    : _mergeHandler(mergeHandler), _dataHandler(dataHandler) {}

ServerLoginHandler::~ServerLoginHandler() {
    Dispose();
}

kit::Task<> ServerLoginHandler::Initialize(ServerSession& server, kit::CancellationTokenSource source) {
    // Only the address is kept, so the session has to outlive this handler's use of it.
    _server = &server;
    // CanLogin and Login refuse any type outside this set; LoginWithEmail does not consult it.
    _availableLoginTypes = {LoginType::GooglePlay};
    // The saved type serves until the server has answered, or for good when it cannot be reached.
    // Text that names no known type counts as None.
    _currentLoginType =
        ParseLoginType(_server->Preferences().GetString(LoginTypeKey, "None")).value_or(LoginType::None);
    // The callback captures `this`, so the subscription must end before the handler does; the
    // destructor sees to that through Dispose.
    _mergedSubscription =
        _server->SubscribeAccountMerged([this](backends::AccountMergeOption option) { OnAccountMerged(option); });
    // A cancelled start skips only the server request: the saved login type and the subscription
    // are already in place.
    if (source.IsCancellationRequested()) {
        co_return;
    }
    auto sync = SyncAccountInfo(source);
    co_await sync;
}

kit::Task<> ServerLoginHandler::SyncAccountInfo(kit::CancellationTokenSource source) {
    if (!_server || !_server->IsUserAuthenticated() || source.IsCancellationRequested()) {
        co_return;
    }
    try {
        auto fetch = _server->GetAccount(source.Token());
        const backends::ServerAccount account = co_await fetch;
        // The server's record wins over the saved type, so an identity linked or removed elsewhere
        // is picked up here.
        SetLoginType(LoginTypeOf(account));
        _server->Preferences().SetString(EmailKey, account.email);
        _server->Preferences().Save();
    } catch (const kit::OperationCanceledException& e) {
        // Errors end here and are not passed on: a failed fetch leaves the previous login type
        // standing and does not stop Initialize.
        kit::Log::Error(std::string("Error getting account info: ") + e.what());
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("Error getting account info: ") + e.what());
    }
}

// Changes memory and preferences together, so that the next Initialize starts from the same value.
void ServerLoginHandler::SetLoginType(LoginType type) {
    _currentLoginType = type;
    if (_server) {
        _server->Preferences().SetString(LoginTypeKey, LoginTypeName(type));
        _server->Preferences().Save();
    }
}

// Besides being offered, a type can be used only while no identity is linked; Login itself checks
// just the first condition.
bool ServerLoginHandler::CanLogin(LoginType type) const {
    return _availableLoginTypes.contains(type) && _currentLoginType == LoginType::None;
}

kit::Task<bool> ServerLoginHandler::Login(LoginType type) {
    if (!_server || !_availableLoginTypes.contains(type)) {
        co_return false;
    }
    bool linked = false;
    if (type == LoginType::GooglePlay) {
        auto link = _server->LinkProvider<GooglePlayAuthProvider>(*this);
        linked = co_await link;
    } else if (type == LoginType::Apple) {
        auto link = _server->LinkProvider<AppleAuthProvider>(*this);
        linked = co_await link;
    } else {
        co_return false;
    }
    // A link that failed or was cancelled leaves the recorded type alone.
    if (linked) {
        SetLoginType(type);
    }
    co_return linked;
}

// The address is taken by value because it is needed again after the await, when a caller's string
// might be gone.
kit::Task<bool> ServerLoginHandler::LoginWithEmail(std::string email) {
    if (!_server) {
        co_return false;
    }
    auto* provider = _server->GetProvider<EmailPasswordAuthProvider>();
    if (provider) {
        provider->SetEmailAndPassword(email, debugPassword);
    }
    auto link = _server->LinkProvider<EmailPasswordAuthProvider>(*this);
    const bool linked = co_await link;
    if (linked) {
        SetLoginType(LoginType::Email);
        // Logout reads the address back from this key to unlink the account.
        _server->Preferences().SetString(EmailKey, email);
        _server->Preferences().Save();
    }
    co_return linked;
}

kit::Task<bool> ServerLoginHandler::Logout() {
    if (!_server || _currentLoginType == LoginType::None) {
        co_return false;
    }
    bool unlinked = false;
    switch (_currentLoginType) {
    case LoginType::Email: {
        if (auto* provider = _server->GetProvider<EmailPasswordAuthProvider>()) {
            // The provider holds its credentials only in memory, so after a restart they would be
            // empty and Unlink would refuse. They are set again from the saved address first.
            provider->SetEmailAndPassword(_server->Preferences().GetString(EmailKey), debugPassword);
        }
        auto unlink = _server->UnlinkProvider<EmailPasswordAuthProvider>();
        unlinked = co_await unlink;
        break;
    }
    case LoginType::Apple: {
        auto unlink = _server->UnlinkProvider<AppleAuthProvider>();
        unlinked = co_await unlink;
        break;
    }
    case LoginType::GooglePlay: {
        auto unlink = _server->UnlinkProvider<GooglePlayAuthProvider>();
        unlinked = co_await unlink;
        break;
    }
    case LoginType::None:
        break;
    }
    // The type is cleared only after a successful unlink; otherwise the player still counts as
    // logged in and can try again.
    if (unlinked) {
        SetLoginType(LoginType::None);
    }
    co_return unlinked;
}

kit::Task<bool> ServerLoginHandler::DeleteAccount() {
    if (!_server) {
        co_return false;
    }
    try {
        auto remove = _server->DeleteAccount();
        co_await remove;
    } catch (const std::exception& e) {
        // Any standard exception becomes a log line and false, so the caller needs no handler of
        // its own.
        kit::Log::Error(std::string("Error deleting account: ") + e.what());
        co_return false;
    }
    co_return true;
}

kit::Task<backends::AccountMergeOption> ServerLoginHandler::MergeAccounts(backends::GameServerClient& current,
                                                                          backends::GameServerClient& other) {
    // Each profile is read with the client of its own account. The reads are given pointers to the
    // clients, so both must stay alive until the reads are done.
    auto readCurrent = _dataHandler.ReadFromCloudWithClient<PublicProfile>(&current);
    auto readOther = _dataHandler.ReadFromCloudWithClient<PublicProfile>(&other);
    auto both = kit::WhenAll(std::move(readCurrent), std::move(readOther));
    std::tuple<std::shared_ptr<PublicProfile>, std::shared_ptr<PublicProfile>> profiles = co_await both;
    // The tuple keeps the order of the reads: current first, other second. Swapping them would
    // show the player the wrong account on each side.
    const std::shared_ptr<PublicProfile>& currentProfile = std::get<0>(profiles);
    const std::shared_ptr<PublicProfile>& otherProfile = std::get<1>(profiles);
    // The merge handler takes references and the player needs both sides to choose, so one missing
    // profile cancels the merge.
    if (!currentProfile || !otherProfile) {
        co_return backends::AccountMergeOption::Cancel;
    }
    if (!_mergeHandler) {
        kit::Log::Warning("No account merge handler is bound; the merge is cancelled");
        co_return backends::AccountMergeOption::Cancel;
    }
    auto ask = _mergeHandler->GetAccountMergeType(*currentProfile, *otherProfile);
    const Data::ConflictResolutionType answer = co_await ask;
    // Local means the account on this device and becomes KeepCurrent; Remote becomes KeepOther.
    // None and Exception both fall through to Cancel, so no account is given up without a clear
    // answer.
    switch (answer) {
    case Data::ConflictResolutionType::Local:
        co_return backends::AccountMergeOption::KeepCurrent;
    case Data::ConflictResolutionType::Remote:
        co_return backends::AccountMergeOption::KeepOther;
    case Data::ConflictResolutionType::None:
    case Data::ConflictResolutionType::Exception:
        break;
    }
    co_return backends::AccountMergeOption::Cancel;
}

// The reverse of the mapping in MergeAccounts, used when the session reports a merge. Cancel
// arrives as None, and without a handler the news is dropped.
void ServerLoginHandler::OnAccountMerged(backends::AccountMergeOption option) {
    if (!_mergeHandler) {
        return;
    }
    switch (option) {
    case backends::AccountMergeOption::KeepCurrent:
        _mergeHandler->OnAccountMerged(Data::ConflictResolutionType::Local);
        break;
    case backends::AccountMergeOption::KeepOther:
        _mergeHandler->OnAccountMerged(Data::ConflictResolutionType::Remote);
        break;
    case backends::AccountMergeOption::Cancel:
        _mergeHandler->OnAccountMerged(Data::ConflictResolutionType::None);
        break;
    }
}

// Ends the merge notifications. It can be called before destruction, and the destructor then calls
// it again.
void ServerLoginHandler::Dispose() {
    _mergedSubscription.Dispose();
}

} // namespace Game::Online
