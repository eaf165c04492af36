#pragma once

#include <memory>
#include <string_view>

#include "game/online/server/LinkResult.h"
#include "kit/tasks/Task.h"

namespace backends {
class GameServerClient;
}

namespace Game::Online {

class ServerSession;

// One platform identity service as the game server sees it: it signs the
// player in with the platform, links the identity to the session's account,
// unlinks it, and opens a separate server login as the account that owns the
// identity (for an account merge). Created on a session before it starts; the
// session calls Init when it starts.
class ServerAuthProvider {
public:
    explicit ServerAuthProvider(ServerSession& server) : _server(server) {}
    virtual ~ServerAuthProvider() = default;
    ServerAuthProvider(const ServerAuthProvider&) = delete;
    ServerAuthProvider& operator=(const ServerAuthProvider&) = delete;

    virtual void Init() = 0;
    virtual kit::Task<LinkResult> Link() = 0;
    virtual kit::Task<bool> Unlink() = 0;
    // A new client signed in as the identity's account, or null.
    virtual kit::Task<std::shared_ptr<backends::GameServerClient>> Authenticate() = 0;
    // The class's name, for log lines ("Auth Provider not found: ...").
    virtual std::string_view ProviderTypeName() const = 0;

    bool IsLinked() const { return _linked; }
    void SetLinked() { _linked = true; }
    void SetUnlinked() { _linked = false; }

protected:
    ServerSession& _server;

private:
    bool _linked = false;
};

} // namespace Game::Online
