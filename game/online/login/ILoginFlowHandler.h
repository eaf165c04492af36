#pragma once

#include "game/online/login/types/LoginType.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

// What the player sees of signing in, signing out and deleting the account:
// the flows, with their popups and messages, that the settings' account view
// starts. Each answers whether it went through; a deletion that went through
// reloads the game.
class ILoginFlowHandler {
public:
    virtual ~ILoginFlowHandler() = default;
    virtual kit::Task<bool> StartLoginFlow(LoginType type) = 0;
    virtual kit::Task<bool> StartLogoutFlow() = 0;
    virtual kit::Task<bool> StartDeleteAccountFlow() = 0;

protected:
    ILoginFlowHandler() = default;
    ILoginFlowHandler(const ILoginFlowHandler&) = default;
    ILoginFlowHandler& operator=(const ILoginFlowHandler&) = default;
};

} // namespace Game::Online
