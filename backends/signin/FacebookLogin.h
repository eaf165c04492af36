#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/signin/DelayedCalls.h"
#include "backends/signin/SignInOutcome.h"
#include "backends/signin/SignInSettings.h"

namespace backends {

struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    int64_t expirationTime = 0; // Unix seconds
    std::vector<std::string> permissions;
};

struct FacebookLoginResult {
    std::string error; // empty unless the login failed
    bool cancelled = false;
    std::optional<FacebookAccessToken> accessToken;
};

struct FacebookConfig {
    bool initSucceeds = true;
    int framesToInitialize = 1;
    SignInOutcome outcome = SignInOutcome::Success;
    std::string userId = "10001234567890";
    std::string failureText = "Login failed: the service is unavailable";
    int framesToAnswer = 1;
};

// Stand-in for the Facebook SDK's initialisation and login. Answers come on
// the main loop a configured number of frames after the request.
class FacebookLogin {
public:
    FacebookLogin(kit::MainLoop& loop, SignInSettings settings, FacebookConfig config = {});

    void Configure(FacebookConfig config) { _config = std::move(config); }
    const FacebookConfig& Config() const { return _config; }

    bool IsInitialized() const { return _initialized; }
    // The callback runs once the initialisation has ended, whether or not it
    // worked; IsInitialized tells which.
    void Init(std::function<void()> onInitComplete);
    void ActivateApp() { ++_activations; }
    bool IsLoggedIn() const { return _token.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const FacebookLoginResult&)> callback);
    std::optional<FacebookAccessToken> CurrentAccessToken() const { return _token; }
    void LogOut() { _token.reset(); }

    int Activations() const { return _activations; }

private:
    DelayedCalls _calls;
    SignInSettings _settings;
    FacebookConfig _config;
    bool _initialized = false;
    std::optional<FacebookAccessToken> _token;
    int _activations = 0;
};

} // namespace backends
