/*
 * Keeps one device signed in to the game server and links platform identities to its account.
 * StartServer either reuses the login in secure storage or starts SignInDevice, and a per-frame
 * Tick starts it again after a failure or a refused login. Once there is a login, OnSignedIn
 * raises the init event, one time per session. ReportCallError drops a refused login so that Tick
 * signs in anew, and Link may end in an account merge, after which the stored login is renewed.
 * Dispose stops the sign-in work before the providers and the timer go.
 */
#include "game/online/server/ServerSession.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "backends/signin/ShortId.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/online/server/EnginePreferences.h"
#include "game/online/server/Guid.h"
#include "game/online/server/IAccountMergeHook.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/PerFrameTimer.h"
#include "game/online/server/ServerStorage.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/tasks/OperationCanceledException.h"

namespace Game::Online {

namespace {

const char* MergeOptionName(backends::AccountMergeOption option) {
    switch (option) {
    case backends::AccountMergeOption::KeepCurrent:
        return "KeepCurrent";
    case backends::AccountMergeOption::KeepOther:
        return "KeepOther";
    case backends::AccountMergeOption::Cancel:
        return "Cancel";
    }
    // Reached only by a value outside the three cases above, so that the log line still gets a
    // name.
    return "Cancel";
}

const DeviceTimeProvider& DeviceClock() {
    static const DeviceTimeProvider clock;
    return clock;
}

} // namespace

// The result is a reference, so the fallback is a static: an environment missing from baseUrls
// gets DefaultBaseUrl without a temporary that would dangle.
const std::string& ServerSessionSettings::BaseUrlFor(ServerClientEnvironment environment) const {
    static const std::string fallback = DefaultBaseUrl;
    const auto it = baseUrls.find(environment);
    return it == baseUrls.end() ? fallback : it->second;
}

// A service left out of `device` gets a default, such as the shared preferences or a Guid for new
// ids. The client is built for the initial _environment, which StartServer may still change.
ServerSession::ServerSession(ServerSessionSettings settings, ServerDeviceServices device)
    : _settings(std::move(settings)),
      _preferences(device.preferences ? device.preferences : &EnginePreferences::Shared()),
      _secureStorage(device.secureStorage ? device.secureStorage : &MemorySecureStorage::Shared()),
      _dataFolder(device.dataFolder.empty() ? engine::Application::persistentDataPath() : device.dataFolder),
      _signIn(device.signIn), _time(device.time ? device.time : &DeviceClock()),
      _newDeviceId(device.newDeviceId ? device.newDeviceId : [] { return Guid::NewGuid(); }),
      _loop(kit::MainLoop::Require()) {
    _client = std::make_unique<backends::GameServerClient>(
        _loop, backends::GameServerClientSettings{_settings.BaseUrlFor(_environment), _settings.callTimeoutSeconds});
    _tasks = std::make_unique<backends::GameServerTasks>(*_client);
    _timer = std::make_unique<PerFrameTimer>(_loop);
}

ServerSession::~ServerSession() {
    Dispose();
}

kit::Disposable ServerSession::SubscribeInitFinished(std::function<void()> action) {
    return _initFinished.Subscribe(std::move(action));
}

// Works once: a second call, or one after Dispose, only logs a warning. With a stored login the
// init event is raised inside this call, before it returns.
void ServerSession::StartServer(const std::string& publisherUserId,
                                std::vector<std::unique_ptr<ServerAuthProvider>> providers,
                                ServerClientEnvironment environment) {
    if (_startCalled || _disposed) {
        kit::Log::Warning("The game server session was already started");
        return;
    }
    _startCalled = true;
    _publisherUserId = publisherUserId;
    if (environment != _environment) {
        _environment = environment;
        // The tasks were built on the old client, so they go before that client is replaced.
        _tasks.reset();
        _client = std::make_unique<backends::GameServerClient>(
            _loop,
            backends::GameServerClientSettings{_settings.BaseUrlFor(_environment), _settings.callTimeoutSeconds});
        _tasks = std::make_unique<backends::GameServerTasks>(*_client);
    }
    _providers = std::move(providers);
    for (auto& provider : _providers) {
        // Init comes after the list is stored and the client matches the chosen environment, and
        // before any sign-in starts.
        provider->Init();
    }
    // A login kept from earlier in this process (a reload of the game) is
    // used at once; the server still checks it on the first call.
    const auto token = _secureStorage->Get(LoginTokenKey);
    const auto user = _secureStorage->Get(LoginUserKey);
    // Both halves are needed: a token without a user, or either one empty, leads to a device
    // sign-in instead.
    if (token && user && !token->empty() && !user->empty()) {
        _client->SetSession(backends::AuthSession{*token, *user, false});
        OnSignedIn();
    } else {
        _work.Run(SignInDevice(), "ServerSession.SignInDevice");
    }
    // Registered for a kept login too: Tick then returns early until ReportCallError clears the
    // session.
    _timer->Register([this] { Tick(); });
}

bool ServerSession::IsUserAuthenticated() const {
    return _client && _client->HasSession();
}

const std::string& ServerSession::UserId() const {
    return _client->UserId();
}

// A client apart from _client but for the same environment, so that a provider can sign in as
// another account while this session keeps its own login.
std::shared_ptr<backends::GameServerClient> ServerSession::NewClient() const {
    return std::make_shared<backends::GameServerClient>(
        _loop, backends::GameServerClientSettings{_settings.BaseUrlFor(_environment), _settings.callTimeoutSeconds});
}

// Settles the id on the first call and answers from _deviceId afterwards. The stored id comes
// first, then RecoverDeviceId, then a new one. `lost` gathers the signs that an earlier id
// existed, so a first run on a clean device makes its id without logging an error.
const std::string& ServerSession::DeviceId() {
    if (!_deviceId.empty()) {
        return _deviceId;
    }
    const std::string stored = _preferences->GetString(DeviceIdKey);
    std::string id = stored;
    bool lost = _preferences->WereDamaged();
    // A value of another kind reads as empty text: it is there, but no id.
    if (_preferences->HasKey(DeviceIdKey) && !IsUsableDeviceId(id)) {
        // Not shown: whatever it is, it is not a path to print either.
        kit::Log::Error("The device id in the preferences is not usable (it must be 10 to 128 letters, digits, '-' "
                        "or '_'); it is ignored");
        // Emptying the id sends it through the recovery below, and makes it differ from `stored`,
        // so the unusable value is overwritten at the end.
        id.clear();
        lost = true;
    }
    if (id.empty()) {
        // Also when the preferences file is gone: a device copy in the data
        // folder still says which account this device played on.
        bool named = false;
        id = RecoverDeviceId(named);
        lost = lost || named;
    }
    if (id.empty()) {
        id = _newDeviceId();
        if (lost) {
            kit::Log::Error("No device id could be recovered: this device starts on a new, empty game server account "
                            "(device " +
                            backends::ShortId::Of(id) + ")");
        }
    }
    _deviceId = id;
    _deviceIdRedaction = std::make_unique<kit::LogRedaction>(_deviceId, backends::ShortId::Of(_deviceId));
    // An ordinary start with a good stored id writes nothing; only a recovered or new id is saved.
    if (id != stored) {
        _preferences->SetString(DeviceIdKey, _deviceId);
        _preferences->Save();
    }
    return _deviceId;
}

// Both bounds are included: 10 and 128 characters pass, 9 and 129 do not. With '/' and '.'
// refused, an accepted id can be part of a folder name without leading out of the parent folder.
// The explicit ranges keep the answer independent of the locale.
bool ServerSession::IsUsableDeviceId(std::string_view id) {
    constexpr size_t MinLength = 10;
    constexpr size_t MaxLength = 128;
    if (id.size() < MinLength || id.size() > MaxLength) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Tries the text salvaged from the preferences first, then the folder names. `named` says that
// some folder carried a usable id even if none is returned: with two such folders the result is
// empty but `named` is true, and DeviceId reports the loss. A successful salvage leaves `named` as
// it was.
std::string ServerSession::RecoverDeviceId(bool& named) {
    const auto salvaged = _preferences->SalvageString(DeviceIdKey);
    if (salvaged && IsUsableDeviceId(*salvaged)) {
        kit::Log::Warning("The device id was recovered from the damaged preferences (device " +
                          backends::ShortId::Of(*salvaged) + "): this device stays on its game server account");
        return *salvaged;
    }
    // The device copy's folder is named after the id that wrote it.
    std::vector<std::string> folders;
    const std::string prefix = ServerStorage::FolderPrefix;
    if (engine::Files::DirectoryExists(_dataFolder)) {
        for (const std::string& path : engine::Files::GetDirectories(_dataFolder)) {
            const std::string name = std::filesystem::path(path).filename().string();
            // What follows the prefix must pass the same test as a stored id, so a folder renamed
            // with an ending like ".old" is not a candidate.
            if (name.rfind(prefix, 0) == 0 && IsUsableDeviceId(std::string_view(name).substr(prefix.size()))) {
                folders.push_back(name.substr(prefix.size()));
            }
        }
    }
    named = !folders.empty();
    // Only a single candidate is taken; picking one of several could put the device on the wrong
    // account.
    if (folders.size() == 1) {
        kit::Log::Warning("The device id was recovered from the device copy's folder (device " +
                          backends::ShortId::Of(folders.front()) + "): this device stays on its game server account");
        return folders.front();
    }
    if (folders.size() > 1) {
        kit::Log::Error("The data folder holds " + std::to_string(folders.size()) +
                        " device copy folders; none can be told to be this device's");
    }
    return {};
}

int64_t ServerSession::Timestamp() const {
    return _time->UtcNow().ToUnixTimeSeconds();
}

// The pointer belongs to _providers and is good until Dispose. Null means no such provider, which
// Link logs and both Link and Unlink answer with false.
ServerAuthProvider* ServerSession::FindProvider(std::string_view providerTypeName) const {
    for (const auto& provider : _providers) {
        if (provider->ProviderTypeName() == providerTypeName) {
            return provider.get();
        }
    }
    return nullptr;
}

kit::Task<> ServerSession::SignInDevice() {
    // Set before the first wait, so that Tick, running on the frames in between, does not start a
    // second attempt.
    _signingIn = true;
    const std::string deviceId = DeviceId();
    bool signedIn = false;
    try {
        auto call = _tasks->AuthenticateDevice(deviceId, true);
        co_await call;
        signedIn = true;
    } catch (const backends::ServerException& e) {
        // Said once per outage: the retries that follow would only repeat it.
        if (!_signInFailing) {
            kit::Log::Warning("Game server sign-in failed: " + e.Error().ToString() + "; trying again every " +
                              std::to_string(static_cast<int>(_settings.deviceAuthRetrySeconds)) + " s");
        }
        _signInFailing = true;
    }
    _signingIn = false;
    // Counted from the end of the attempt: with a retry time of 10 s, one that fails at 25 s is
    // followed by another on the first frame at or after 35 s.
    _nextSignInAt = _loop.GetTime().realtimeSinceStartup + _settings.deviceAuthRetrySeconds;
    if (signedIn) {
        if (_signInFailing) {
            kit::Log::Info("Game server sign-in succeeded");
        }
        _signInFailing = false;
        // The login is stored before the init event, so subscribers run with it already in place.
        StoreLogin();
        OnSignedIn();
    }
}

void ServerSession::Tick() {
    // A retry starts only while a login is missing and wanted; after DeleteAccount there must be
    // none, even once the session is cleared.
    if (_disposed || _accountDeleted || _signingIn || IsUserAuthenticated()) {
        return;
    }
    if (_loop.GetTime().realtimeSinceStartup >= _nextSignInAt) {
        _work.Run(SignInDevice(), "ServerSession.SignInDevice");
    }
}

void ServerSession::OnSignedIn() {
    // A sign-in that follows a refused login also comes through here, but raises nothing. The flag
    // is set before the event, so a handler that leads back here cannot raise it twice.
    if (!_started) {
        _started = true;
        RaiseInitFinished();
    }
}

void ServerSession::StoreLogin() {
    if (!_client->HasSession()) {
        return;
    }
    _secureStorage->Set(LoginTokenKey, _client->Session().token);
    _secureStorage->Set(LoginUserKey, _client->Session().userId);
}

// With both halves gone, a later session in this process signs the device in instead of reusing
// them.
void ServerSession::ForgetLogin() {
    _secureStorage->Delete(LoginTokenKey);
    _secureStorage->Delete(LoginUserKey);
}

void ServerSession::ReportCallError(const backends::ServerError& error) {
    // Other errors leave the login alone. The session check keeps a second call refused with the
    // same login from warning again once the first has cleared it.
    if (error.IsApiError() && error.status == backends::ServerStatus::Unauthenticated && _client->HasSession()) {
        kit::Log::Warning("The game server refused the login; signing the device in again");
        _client->ClearSession();
        ForgetLogin();
        // Zero is already past on the loop's clock, so Tick signs in on its next pass instead of
        // waiting out an earlier retry time.
        _nextSignInAt = 0.0;
    }
}

void ServerSession::RaiseInitFinished() {
    _initFinished.Invoke();
}

kit::Disposable ServerSession::SubscribeAccountMerged(std::function<void(backends::AccountMergeOption)> handler) {
    return _accountMerged.Subscribe(std::move(handler));
}

void ServerSession::RaiseAccountMerged(backends::AccountMergeOption option) {
    _accountMerged.Invoke(option);
}

kit::Task<backends::ServerAccount> ServerSession::GetAccount(kit::CancellationToken token) {
    try {
        auto call = _tasks->GetAccount(token);
        backends::ServerAccount account = co_await call;
        co_return account;
    } catch (const backends::ServerException& e) {
        // The refusal is handled here, yet the caller still gets the exception: this call is not
        // repeated after the new sign-in.
        ReportCallError(e.Error());
        throw;
    }
}

kit::Task<> ServerSession::DeleteAccount() {
    try {
        auto call = _tasks->DeleteAccount();
        co_await call;
    } catch (const backends::ServerException& e) {
        ReportCallError(e.Error());
        // Leaving here keeps _accountDeleted false, so after a failed deletion the session goes on
        // signing in as before.
        throw;
    }
    // Signing the device in again would make a new account under the old
    // device id; the game wipes its data and starts over instead.
    _accountDeleted = true;
    // Otherwise a reload in the same process would start with the deleted account's token.
    ForgetLogin();
}

// True means the identity was linked or the accounts were merged. An identity that already has an
// account leads on to the merge: sign in as that account, ask the hook, then call the server.
kit::Task<bool> ServerSession::Link(ServerAuthProvider* provider, std::string_view name, IAccountMergeHook& mergeHook) {
    if (!provider) {
        kit::Log::Warning("Auth Provider not found: " + std::string(name));
        co_return false;
    }
    LinkResult result = LinkResult::Fail;
    // A handler cannot contain co_await, so the flag carries the failure out and the unlink is
    // awaited after the block.
    bool threw = false;
    try {
        auto link = provider->Link();
        result = co_await link;
    } catch (const kit::OperationCanceledException&) {
        // Caught ahead of the general handler, so that a cancelled task is not logged as a failed
        // link and the caller sees the cancellation.
        throw;
    } catch (const std::exception& e) {
        kit::Log::Error("Failed to link with " + std::string(name) + "\n: " + e.what());
        threw = true;
    }
    if (threw) {
        auto unlink = provider->Unlink();
        co_await unlink;
        co_return false;
    }
    switch (result) {
    case LinkResult::Success:
        co_return true;
    case LinkResult::Cancel:
        co_return false;
    case LinkResult::Fail: {
        auto unlink = provider->Unlink();
        co_await unlink;
        co_return false;
    }
    case LinkResult::AnotherAccountAlreadyExists:
        break;
    }

    auto authenticate = provider->Authenticate();
    std::shared_ptr<backends::GameServerClient> other = co_await authenticate;
    // Without a signed-in second client there is no other account to offer, so the hook is not
    // asked.
    if (!other || !other->HasSession()) {
        co_return false;
    }
    auto ask = mergeHook.MergeAccounts(*_client, *other);
    const backends::AccountMergeOption decision = co_await ask;
    // Only KeepCurrent and KeepOther reach the server; a declined merge undoes the platform link
    // here.
    if (decision == backends::AccountMergeOption::Cancel) {
        auto unlink = provider->Unlink();
        co_await unlink;
        co_return false;
    }
    bool merged = false;
    // Holds the error text beyond the handler, as the log line and the awaited unlink come after
    // it.
    std::string failure;
    try {
        auto merge = _tasks->MergeAccounts(other->Session(), decision);
        co_await merge;
        merged = true;
    } catch (const backends::ServerException& e) {
        failure = e.Error().ToString();
    }
    if (!merged) {
        kit::Log::Error(std::string("Can't merge accounts. Decision was ") + MergeOptionName(decision) +
                        " Error: " + failure);
        auto unlink = provider->Unlink();
        co_await unlink;
        co_return false;
    }
    // With KeepOther the client now plays as the other account.
    StoreLogin();
    // Marked before the event, so a handler that asks the provider already finds it linked.
    provider->SetLinked();
    RaiseAccountMerged(decision);
    co_return true;
}

kit::Task<bool> ServerSession::Unlink(ServerAuthProvider* provider) {
    if (!provider) {
        co_return false;
    }
    auto unlink = provider->Unlink();
    const bool done = co_await unlink;
    co_return done;
}

// Runs its steps once, whether called early or from the destructor.
void ServerSession::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The sign-in work is stopped while the client, tasks and timer it may use still exist; the
    // events are then emptied, so no subscriber is called during the rest.
    _work.KillAll();
    _initFinished.Clear();
    _accountMerged.Clear();
    // Providers go first: some hold callbacks on the timer.
    _providers.clear();
    _timer.reset();
}

} // namespace Game::Online
