#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/tasks/Task.h"

namespace backends {
class FacebookLogin;
}

namespace Game::Online {

class ServerSession;

// The Facebook SDK's start and login, turned into callbacks and tasks that
// wait for the SDK to be initialised.
class FacebookAuthModule {
public:
    explicit FacebookAuthModule(ServerSession& server);
    ~FacebookAuthModule();
    FacebookAuthModule(const FacebookAuthModule&) = delete;
    FacebookAuthModule& operator=(const FacebookAuthModule&) = delete;

    void DoWhenInitialized(std::function<void()> action);
    void LogIn(std::function<void(bool)> onFinished);
    kit::Task<bool> LogInAsync();
    void CheckLogin(std::function<void(bool)> onResult);
    kit::Task<bool> CheckLoginAsync();
    void LogOut();
    // The current access token's text, empty when logged out. Never logged.
    std::string AccessToken() const;

    const std::vector<std::string> readPermissions{"public_profile", "email"};

private:
    void LogInAction(std::function<void(bool)> onFinished);
    backends::FacebookLogin* Sdk() const;

    ServerSession& _server;
    std::vector<uint64_t> _waiting;
};

} // namespace Game::Online
