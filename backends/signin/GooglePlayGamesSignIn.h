#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backends/signin/DelayedCalls.h"
#include "backends/signin/SignInOutcome.h"
#include "backends/signin/SignInSettings.h"

namespace backends {

// Sign-in answers of the Play Games service. The numbers of the three the game
// tells apart are the platform's; NetworkError stands for "any other".
enum class SignInStatus { Success = 0, NetworkError = 3, Canceled = 5, Failed = 7 };

struct GooglePlayGamesClientConfiguration {
    bool requestIdToken = false;
    bool requestServerAuthCode = false;
    bool enableDebugLog = false;
};

struct GooglePlayGamesConfig {
    SignInOutcome outcome = SignInOutcome::Success;
    // Overrides the status the outcome gives (Success, Canceled, Failed).
    std::optional<SignInStatus> status;
    std::string playerId = "g01234567890";
    int framesToAnswer = 1;
};

// Stand-in for Google Play Games sign-in. Answers come on the main loop a
// configured number of frames after the request.
class GooglePlayGamesSignIn {
public:
    GooglePlayGamesSignIn(kit::MainLoop& loop, SignInSettings settings, GooglePlayGamesConfig config = {});

    void Configure(GooglePlayGamesConfig config) { _config = std::move(config); }
    const GooglePlayGamesConfig& Config() const { return _config; }

    void Initialize(GooglePlayGamesClientConfiguration configuration);
    bool IsInitialized() const { return _initialized; }
    bool IsAuthenticated() const { return _authenticated; }
    // Answers at once (on a later frame) when already signed in.
    void Authenticate(bool promptsAllowed, std::function<void(SignInStatus)> callback);
    // Empty unless signed in with a configuration that asked for ID tokens.
    std::string GetIdToken() const;
    void SignOut();

    int AuthenticateRequests() const { return _requests; }

private:
    SignInStatus NextStatus() const;

    DelayedCalls _calls;
    SignInSettings _settings;
    GooglePlayGamesConfig _config;
    GooglePlayGamesClientConfiguration _clientConfiguration;
    bool _initialized = false;
    bool _authenticated = false;
    std::string _idToken;
    int _requests = 0;
};

} // namespace backends
