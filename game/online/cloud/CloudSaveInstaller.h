#pragma once

#include <functional>
#include <memory>

#include "game/core/containers/MonoInstaller.h"
#include "game/online/server/ServerSession.h"

namespace Game::Online {

// Binds the server-facing services into the project container: the cloud
// save start-up, the game-server provider and session, the leaderboards. Sits
// on the project context after the project installer.
class CloudSaveInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    // The session's settings, as a shipped settings asset would hold them.
    ServerSessionSettings sessionSettings;
    // The device side; unset members take the running game's own (the clock:
    // the container's ITimeProvider). Without sign-in services no identity
    // can be linked; the runner gives them when it runs a game server.
    ServerDeviceServices device;
};

} // namespace Game::Online
