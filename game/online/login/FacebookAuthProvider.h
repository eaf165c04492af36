/*
 * Declares the provider that pairs the server's account linking with a Facebook module of its own.
 */
#pragma once

#include "game/online/login/FacebookAuthModule.h"
#include "game/online/server/ServerAuthProvider.h"

namespace Game::Online {

// Facebook login linked to the server account. Complete, but not registered
// at start-up.
class FacebookAuthProvider final : public ServerAuthProvider {
public:
    static constexpr const char* TypeName = "FacebookAuthProvider";

    // Building the provider already starts the Facebook SDK, through the module's constructor;
    // that is why Init has nothing left to do.
    explicit FacebookAuthProvider(ServerSession& server) : ServerAuthProvider(server), _module(server) {}

    void Init() override {}
    kit::Task<LinkResult> Link() override;
    kit::Task<bool> Unlink() override;
    kit::Task<std::shared_ptr<backends::GameServerClient>> Authenticate() override;
    std::string_view ProviderTypeName() const override { return TypeName; }

    FacebookAuthModule& Module() { return _module; }

private:
    FacebookAuthModule _module;
};

} // namespace Game::Online
