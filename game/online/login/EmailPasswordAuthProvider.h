#pragma once

#include <string>

#include "game/online/server/ServerAuthProvider.h"

namespace Game::Online {

// E-mail and password, for debug logins. Not registered at start-up; our game
// server has no e-mail accounts, so every server step fails cleanly with a
// logged reason.
class EmailPasswordAuthProvider final : public ServerAuthProvider {
public:
    static constexpr const char* TypeName = "EmailPasswordAuthProvider";

    using ServerAuthProvider::ServerAuthProvider;

    void SetEmailAndPassword(std::string email, std::string password);

    void Init() override {}
    kit::Task<LinkResult> Link() override;
    kit::Task<bool> Unlink() override;
    kit::Task<std::shared_ptr<backends::GameServerClient>> Authenticate() override;
    std::string_view ProviderTypeName() const override { return TypeName; }

private:
    bool HasCredentials() const { return !email.empty() && !password.empty(); }

public:
    std::string email;
    // Never logged.
    std::string password;
};

} // namespace Game::Online
