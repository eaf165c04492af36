#pragma once

#include <string>

#include "game/online/server/ServerAuthProvider.h"

namespace Game::Online {

// E-mail and password, for debug logins: the game server's e-mail accounts
// (it keeps a salted hash of the password, never the password). Not
// registered at start-up.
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
