#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/gameserver/GameServerRecords.h"
#include "game/online/server/ServerAuthProvider.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "kit/core/CallbackList.h"
#include "kit/core/CoreFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace kit {
class LogRedaction;
}

namespace backends {
class GameServerClient;
class GameServerTasks;
struct ServerError;
} // namespace backends

namespace Game::Online {

class IAccountMergeHook;
class IPreferences;
class ISecureStorage;
class ITimeProvider;
class PerFrameTimer;
class SignInPlatform;

struct ServerSessionSettings {
    static constexpr const char* DefaultBaseUrl = "http://127.0.0.1:7350";

    // The game server of each environment; a missing one uses DefaultBaseUrl.
    std::map<ServerClientEnvironment, std::string> baseUrls;
    double callTimeoutSeconds = 5.0;
    // Between failed device sign-ins, in the loop's real time.
    double deviceAuthRetrySeconds = 5.0;

    const std::string& BaseUrlFor(ServerClientEnvironment environment) const;
};

// What one install keeps on its device for the game server. Unset members
// take the running game's own: the engine's preferences and data folder, the
// process's keychain stand-in, the device's UTC clock, random device ids.
struct ServerDeviceServices {
    IPreferences* preferences = nullptr;
    ISecureStorage* secureStorage = nullptr;
    std::string dataFolder;
    SignInPlatform* signIn = nullptr;
    const ITimeProvider* time = nullptr;
    std::function<std::string()> newDeviceId;
};

// The game's connection to the game server: one per run.
//
// - The device id is a GUID made on first start and kept in the preferences
//   ("server_device_id"); every install plays on the anonymous account of its
//   device id until an identity is linked. It is the device's only credential
//   and names the device copy's folder: an id that is not one safe path
//   component is refused, and no log line shows it (ShortId, LogRedaction).
//   When the preferences were damaged, the id is recovered from what is left
//   of them or from the one device copy folder in the data folder; a new id
//   (a new, empty account) is made only when neither names one.
// - StartServer registers the sign-in providers (calling their Init),
//   restores the login kept in the secure storage or signs the device in, and
//   raises the init-finished event once signed in. A device sign-in that fails
//   (offline) is tried again every deviceAuthRetrySeconds, for the whole run,
//   so a device that starts offline joins the server when it comes back.
// - A call refused with Unauthenticated (an expired login) drops the login and
//   signs the device in again at once: ReportCallError.
// - Tokens are never written to the log nor to the plain preferences.
class ServerSession final : public kit::IDisposable {
public:
    static constexpr const char* DeviceIdKey = "server_device_id";
    static constexpr const char* LoginTokenKey = "server_session_token";
    static constexpr const char* LoginUserKey = "server_session_user";

    ServerSession(ServerSessionSettings settings = {}, ServerDeviceServices device = {});
    ~ServerSession() override;
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    [[nodiscard]] kit::Disposable SubscribeInitFinished(std::function<void()> action);
    void StartServer(const std::string& publisherUserId, std::vector<std::unique_ptr<ServerAuthProvider>> providers,
                     ServerClientEnvironment environment);

    bool IsStarted() const { return _started; }
    bool IsUserAuthenticated() const;
    // Empty without a server login.
    const std::string& UserId() const;
    const std::string& PublisherUserId() const { return _publisherUserId; }
    ServerClientEnvironment Environment() const { return _environment; }

    backends::GameServerClient& Client() { return *_client; }
    backends::GameServerTasks& Tasks() { return *_tasks; }
    // A new client of the same server, signed in as nobody yet.
    std::shared_ptr<backends::GameServerClient> NewClient() const;
    double CallTimeoutSeconds() const { return _settings.callTimeoutSeconds; }

    PerFrameTimer& Timer() { return *_timer; }
    const std::string& DeviceId();
    // The game server takes 10 to 128 characters; as the name of a folder in
    // the data folder the id must also be one plain path component, so only
    // letters, digits, '-' and '_' are taken.
    static bool IsUsableDeviceId(std::string_view id);
    IPreferences& Preferences() { return *_preferences; }
    ISecureStorage& SecureStorage() { return *_secureStorage; }
    const std::string& DataFolder() const { return _dataFolder; }
    SignInPlatform* SignIn() const { return _signIn; }
    // Unix seconds of the game's clock (the trusted time in a normal run).
    int64_t Timestamp() const;

    // Providers.
    ServerAuthProvider* FindProvider(std::string_view providerTypeName) const;
    template <class T> T* GetProvider() const { return static_cast<T*>(FindProvider(T::TypeName)); }
    template <class T> kit::Task<bool> LinkProvider(IAccountMergeHook& mergeHook) {
        return Link(FindProvider(T::TypeName), T::TypeName, mergeHook);
    }
    template <class T> kit::Task<bool> UnlinkProvider() { return Unlink(FindProvider(T::TypeName)); }

    // The signed-in user's account and its deletion.
    kit::Task<backends::ServerAccount> GetAccount(kit::CancellationToken token = {});
    kit::Task<> DeleteAccount();

    [[nodiscard]] kit::Disposable SubscribeAccountMerged(std::function<void(backends::AccountMergeOption)> handler);

    // Tells the session how a call went wrong; a refused login is replaced.
    void ReportCallError(const backends::ServerError& error);

    void Dispose() override;

private:
    kit::Task<bool> Link(ServerAuthProvider* provider, std::string_view name, IAccountMergeHook& mergeHook);
    kit::Task<bool> Unlink(ServerAuthProvider* provider);
    // The id from what is left of damaged preferences, else from the one
    // device copy folder; empty when neither names one. `named`: a device
    // copy folder names some account.
    std::string RecoverDeviceId(bool& named);
    kit::Task<> SignInDevice();
    void Tick();
    void OnSignedIn();
    void StoreLogin();
    void ForgetLogin();
    void RaiseInitFinished();
    void RaiseAccountMerged(backends::AccountMergeOption option);

    ServerSessionSettings _settings;
    IPreferences* _preferences;
    ISecureStorage* _secureStorage;
    std::string _dataFolder;
    SignInPlatform* _signIn;
    const ITimeProvider* _time;
    std::function<std::string()> _newDeviceId;
    kit::MainLoop& _loop;

    std::unique_ptr<backends::GameServerClient> _client;
    std::unique_ptr<backends::GameServerTasks> _tasks;
    std::unique_ptr<PerFrameTimer> _timer;
    std::vector<std::unique_ptr<ServerAuthProvider>> _providers;
    std::string _deviceId;
    std::unique_ptr<kit::LogRedaction> _deviceIdRedaction;
    std::string _publisherUserId;
    ServerClientEnvironment _environment = ServerClientEnvironment::Prod;

    bool _startCalled = false;
    bool _started = false;
    bool _disposed = false;
    bool _signingIn = false;
    bool _signInFailing = false;
    bool _accountDeleted = false;
    double _nextSignInAt = 0.0;
    kit::TaskGroup _work;

    kit::CallbackList<> _initFinished;
    kit::CallbackList<backends::AccountMergeOption> _accountMerged;
};

} // namespace Game::Online
