/*
 * Plays Sign in with Apple locally, with outcomes taken from the configuration. Requests settle
 * their result at once but queue the callback, and Update, which must be called regularly,
 * delivers it. Logins and revocations share a table of user states that GetCredentialState reads.
 */
#include "backends/signin/AppleSignIn.h"

#include <algorithm>

namespace backends {

AppleSignIn::AppleSignIn(SignInSettings settings, AppleSignInConfig config)
    : _settings(std::move(settings)), _config(std::move(config)) {}

void AppleSignIn::Queue(std::function<void()> answer) {
    // At least one update always passes: 0 or 1 answers in the next Update, 3 in the third.
    _pending.push_back({std::max(_config.updatesToAnswer, 1), std::move(answer)});
}

void AppleSignIn::Update() {
    // Answers queued by a callback wait for a later update.
    std::vector<std::function<void()>> due;
    // Due answers are taken out before being run, because a callback may queue another and so
    // change _pending during the walk. Those due together run in the order they were queued.
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (--it->updatesLeft <= 0) {
            due.push_back(std::move(it->answer));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due) {
        answer();
    }
}

void AppleSignIn::SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) {
    _revoked = std::move(callback);
}

void AppleSignIn::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onSuccess,
                                     std::function<void(const AppleError&)> onError) {
    if (_config.credentialStateError) {
        AppleError error = *_config.credentialStateError;
        Queue([onError = std::move(onError), error] {
            if (onError) {
                onError(error);
            }
        });
        return;
    }
    // A configured state wins over the recorded one, and a user with neither is NotFound. The
    // state is captured now, so a revocation before the answer arrives does not alter it.
    AppleCredentialState state = AppleCredentialState::NotFound;
    if (_config.credentialState) {
        state = *_config.credentialState;
    } else if (auto it = _states.find(userId); it != _states.end()) {
        state = it->second;
    }
    Queue([onSuccess = std::move(onSuccess), state] {
        if (onSuccess) {
            onSuccess(state);
        }
    });
}

void AppleSignIn::LoginWithAppleId(std::function<void(const AppleIdCredential&)> onSuccess,
                                   std::function<void(const AppleError&)> onError) {
    ++_loginRequests;
    // Moves onError away, so it can be used once; each path that calls it returns straight after.
    auto fail = [this, &onError](AppleError error) {
        Queue([onError = std::move(onError), error] {
            if (onError) {
                onError(error);
            }
        });
    };
    // Checked before the outcome, so an unsupported device fails even when Success is configured.
    if (!_config.supported) {
        fail({_config.failureCode, "Sign in with Apple is not available on this device."});
        return;
    }
    switch (_config.outcome) {
    case SignInOutcome::Cancel:
        fail({CanceledCode, "The user canceled the authorization attempt."});
        return;
    case SignInOutcome::Failure:
        fail({_config.failureCode, _config.failureText});
        return;
    case SignInOutcome::Success:
        break;
    }
    SignInClaims claims;
    claims.provider = IdentityProvider::Apple;
    claims.subject = _config.userId;
    claims.audience = _settings.audience;
    claims.issuedAt = _settings.Now();
    claims.expiresAt = claims.issuedAt + _settings.tokenLifetimeSeconds;
    const std::string token = SignInToken::Issue(claims, _settings.secret);
    AppleIdCredential credential{_config.userId, std::vector<uint8_t>(token.begin(), token.end())};
    // Recorded before the answer is delivered, so a state query made right after this call already
    // sees Authorized.
    _states[_config.userId] = AppleCredentialState::Authorized;
    Queue([onSuccess = std::move(onSuccess), credential] {
        if (onSuccess) {
            onSuccess(credential);
        }
    });
}

// Touches only users who have logged in here; others stay NotFound.
void AppleSignIn::RevokeCredentials(const std::string& reason) {
    for (auto& [user, state] : _states) {
        state = AppleCredentialState::Revoked;
    }
    // The callback is looked up on delivery, so one set after this call but before the answer is
    // still told.
    Queue([this, reason] {
        if (_revoked) {
            _revoked(reason);
        }
    });
}

} // namespace backends
