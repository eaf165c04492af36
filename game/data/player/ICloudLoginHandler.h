#pragma once

#include <string>

#include "game/online/login/types/LoginType.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

// The player's server account as the login flows, the settings screen and
// DataManager see it: which identity is attached, attaching and detaching
// one, and deleting the account.
class ICloudLoginHandler {
public:
    virtual ~ICloudLoginHandler() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual LoginType CurrentLoginType() const = 0;
    virtual bool CanLogin(LoginType type) const = 0;
    virtual kit::Task<bool> Login(LoginType type) = 0;
    virtual kit::Task<bool> LoginWithEmail(std::string email) = 0;
    virtual kit::Task<bool> Logout() = 0;
    virtual kit::Task<bool> DeleteAccount() = 0;

protected:
    ICloudLoginHandler() = default;
    ICloudLoginHandler(const ICloudLoginHandler&) = default;
    ICloudLoginHandler& operator=(const ICloudLoginHandler&) = default;
};

} // namespace Game::Online
