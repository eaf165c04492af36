#pragma once

#include <functional>

#include "backends/signin/GooglePlayGamesSignIn.h"
#include "game/online/server/ServerAuthProvider.h"

namespace Game::Online {

// Google Play Games, the identity offered to players: signs in with prompts
// allowed and links the ID token to the server account.
class GooglePlayAuthProvider final : public ServerAuthProvider {
public:
    static constexpr const char* TypeName = "GooglePlayAuthProvider";

    using ServerAuthProvider::ServerAuthProvider;

    void Init() override;
    kit::Task<LinkResult> Link() override;
    kit::Task<bool> Unlink() override;
    kit::Task<std::shared_ptr<backends::GameServerClient>> Authenticate() override;
    std::string_view ProviderTypeName() const override { return TypeName; }

    // Signed in already: Success at once; else the platform's sign-in.
    void EnsureLogin(std::function<void(backends::SignInStatus)> callback);
    kit::Task<backends::SignInStatus> EnsureLoginTask();

private:
    backends::GooglePlayGamesSignIn* Platform() const;
};

} // namespace Game::Online
