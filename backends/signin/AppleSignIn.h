#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backends/signin/SignInOutcome.h"
#include "backends/signin/SignInSettings.h"

namespace backends {

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

struct AppleIdCredential {
    std::string user;                   // the Apple user id
    std::vector<uint8_t> identityToken; // UTF-8 bytes of a signed token
};

struct AppleError {
    int code = 0; // 1001: the player canceled
    std::string description;
};

struct AppleSignInConfig {
    bool supported = true;
    SignInOutcome outcome = SignInOutcome::Success;
    std::string userId = "000123.apple.local";
    int failureCode = 1000;
    std::string failureText = "The operation couldn't be completed.";
    // Answers arrive during this many Update calls after the request.
    int updatesToAnswer = 1;
    // Forces the answer to credential-state queries; unset: Authorized for a
    // user who signed in here and was not revoked, NotFound for others.
    std::optional<AppleCredentialState> credentialState;
    std::optional<AppleError> credentialStateError;
};

// Stand-in for the device's Sign in with Apple. Like the real manager it
// answers only while it is updated: the game calls Update once per frame, and
// every callback runs inside one of those calls, on the main loop.
class AppleSignIn {
public:
    static constexpr int CanceledCode = 1001;

    explicit AppleSignIn(SignInSettings settings, AppleSignInConfig config = {});

    void Configure(AppleSignInConfig config) { _config = std::move(config); }
    const AppleSignInConfig& Config() const { return _config; }

    bool IsSupported() const { return _config.supported; }
    void Update();

    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback);
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onSuccess,
                            std::function<void(const AppleError&)> onError);
    void LoginWithAppleId(std::function<void(const AppleIdCredential&)> onSuccess,
                          std::function<void(const AppleError&)> onError);

    // Test side: the player withdraws the game's access in the device
    // settings; the revoked callback hears it on the next Update.
    void RevokeCredentials(const std::string& reason);
    int LoginRequests() const { return _loginRequests; }

private:
    struct Pending {
        int updatesLeft;
        std::function<void()> answer;
    };
    void Queue(std::function<void()> answer);

    SignInSettings _settings;
    AppleSignInConfig _config;
    std::vector<Pending> _pending;
    std::map<std::string, AppleCredentialState> _states;
    std::function<void(const std::string&)> _revoked;
    int _loginRequests = 0;
};

} // namespace backends
