#pragma once

#include <set>
#include <string>

#include "game/data/player/ICloudLoginHandler.h"
#include "game/online/server/IAccountMergeHook.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Online {

class IAccountMergeHandler;
class ICloudDataHandler;
class ServerSession;

// Attaches a platform identity to the device's anonymous server account and
// says which one is attached; offers the merge of two accounts when the
// identity already has one; deletes the account. Only Google Play Games is
// offered on this build.
//
// The login type is kept in the preferences under "login_type" (its member
// name) and the account's e-mail under "login_email"; at start both are
// refreshed from the server account when the session is signed in in time.
class ServerLoginHandler final : public ICloudLoginHandler, public IAccountMergeHook {
public:
    static constexpr const char* LoginTypeKey = "login_type";
    static constexpr const char* EmailKey = "login_email";
    // The debug e-mail login's password: a build setting, never logged.
    static constexpr const char* DefaultDebugPassword = "00000000";

    ServerLoginHandler(IAccountMergeHandler* mergeHandler, ICloudDataHandler& dataHandler);
    ~ServerLoginHandler() override;
    ServerLoginHandler(const ServerLoginHandler&) = delete;
    ServerLoginHandler& operator=(const ServerLoginHandler&) = delete;

    kit::Task<> Initialize(ServerSession& server, kit::CancellationTokenSource source);
    kit::Task<> SyncAccountInfo(kit::CancellationTokenSource source);

    kit::Task<backends::AccountMergeOption> MergeAccounts(backends::GameServerClient& current,
                                                          backends::GameServerClient& other) override;
    bool IsLoggedIn() const override { return _currentLoginType != LoginType::None; }
    LoginType CurrentLoginType() const override { return _currentLoginType; }
    bool CanLogin(LoginType type) const override;
    kit::Task<bool> Login(LoginType type) override;
    kit::Task<bool> LoginWithEmail(std::string email) override;
    kit::Task<bool> Logout() override;
    kit::Task<bool> DeleteAccount() override;
    void Dispose();

    std::string debugPassword = DefaultDebugPassword;

private:
    void SetLoginType(LoginType type);
    void OnAccountMerged(backends::AccountMergeOption option);

    ServerSession* _server = nullptr;
    std::set<LoginType> _availableLoginTypes;
    LoginType _currentLoginType = LoginType::None;
    IAccountMergeHandler* _mergeHandler;
    ICloudDataHandler& _dataHandler;
    kit::Disposable _mergedSubscription;
};

} // namespace Game::Online
