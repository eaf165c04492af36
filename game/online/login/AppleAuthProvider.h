#pragma once

#include "game/online/login/AppleToken.h"
#include "game/online/server/PerFrameTimer.h"
#include "game/online/server/ServerAuthProvider.h"

namespace backends {
class AppleSignIn;
}

namespace Game::Online {

// Sign in with Apple. The Apple user id is kept in the preferences
// ("AppleUserId"), the identity token only in the secure storage
// ("AppleTokenKey"); neither the token nor its claims are ever logged. A
// stored token is used while Apple still authorises its user and its `exp` is
// not before the trusted time; otherwise both credentials are deleted and the
// player signs in again. The state Transferred counts as NotFound.
class AppleAuthProvider final : public ServerAuthProvider {
public:
    static constexpr const char* TypeName = "AppleAuthProvider";
    static constexpr const char* UserIdKey = "AppleUserId";
    static constexpr const char* TokenKey = "AppleTokenKey";

    using ServerAuthProvider::ServerAuthProvider;
    ~AppleAuthProvider() override;

    void Init() override;
    kit::Task<LinkResult> Link() override;
    kit::Task<bool> Unlink() override;
    kit::Task<std::shared_ptr<backends::GameServerClient>> Authenticate() override;
    std::string_view ProviderTypeName() const override { return TypeName; }
    void Dispose();

    kit::Task<AppleSignInStatus> EnsureLogin();
    kit::Task<AppleSignInStatus> CheckLoginState();
    kit::Task<AppleSignInStatus> SignInWithApple();

private:
    backends::AppleSignIn* Manager() const;
    void DeleteCredentials();

    bool _initialized = false;
    PerFrameTimer::Id _update = 0;
};

} // namespace Game::Online
