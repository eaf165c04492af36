#include "backends/signin/GooglePlayGamesSignIn.h"

#include "kit/core/Log.h"

namespace backends {

GooglePlayGamesSignIn::GooglePlayGamesSignIn(kit::MainLoop& loop, SignInSettings settings, GooglePlayGamesConfig config)
    : _calls(loop), _settings(std::move(settings)), _config(std::move(config)) {}

void GooglePlayGamesSignIn::Initialize(GooglePlayGamesClientConfiguration configuration) {
    _clientConfiguration = configuration;
    _initialized = true;
    if (configuration.enableDebugLog) {
        kit::Log::Info("[Play Games] initialised");
    }
}

SignInStatus GooglePlayGamesSignIn::NextStatus() const {
    if (_config.status) {
        return *_config.status;
    }
    switch (_config.outcome) {
    case SignInOutcome::Success:
        return SignInStatus::Success;
    case SignInOutcome::Cancel:
        return SignInStatus::Canceled;
    case SignInOutcome::Failure:
        return SignInStatus::Failed;
    }
    return SignInStatus::Failed;
}

void GooglePlayGamesSignIn::Authenticate(bool, std::function<void(SignInStatus)> callback) {
    ++_requests;
    SignInStatus status = SignInStatus::Success;
    std::string token;
    if (!_initialized) {
        kit::Log::Error("[Play Games] Authenticate called before Initialize");
        status = SignInStatus::Failed;
    } else if (!_authenticated) {
        status = NextStatus();
        if (status == SignInStatus::Success) {
            SignInClaims claims;
            claims.provider = IdentityProvider::Google;
            claims.subject = _config.playerId;
            claims.audience = _settings.audience;
            claims.issuedAt = _settings.Now();
            claims.expiresAt = claims.issuedAt + _settings.tokenLifetimeSeconds;
            token = SignInToken::Issue(claims, _settings.secret);
        }
    }
    _calls.Post(_config.framesToAnswer, [this, callback = std::move(callback), status, token] {
        if (!token.empty()) {
            _authenticated = true;
            _idToken = token;
        }
        if (callback) {
            callback(status);
        }
    });
}

std::string GooglePlayGamesSignIn::GetIdToken() const {
    return _authenticated && _clientConfiguration.requestIdToken ? _idToken : std::string();
}

void GooglePlayGamesSignIn::SignOut() {
    _authenticated = false;
    _idToken.clear();
}

} // namespace backends
