#include "backends/signin/FacebookLogin.h"

#include "kit/core/Log.h"

namespace backends {

FacebookLogin::FacebookLogin(kit::MainLoop& loop, SignInSettings settings, FacebookConfig config)
    : _calls(loop), _settings(std::move(settings)), _config(std::move(config)) {}

void FacebookLogin::Init(std::function<void()> onInitComplete) {
    const bool succeeds = _config.initSucceeds;
    _calls.Post(_config.framesToInitialize, [this, succeeds, onInitComplete = std::move(onInitComplete)] {
        _initialized = _initialized || succeeds;
        if (onInitComplete) {
            onInitComplete();
        }
    });
}

void FacebookLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(const FacebookLoginResult&)> callback) {
    FacebookLoginResult result;
    if (!_initialized) {
        kit::Log::Error("[Facebook] LogInWithReadPermissions called before the SDK was initialised");
        result.error = "The Facebook SDK is not initialised";
    } else {
        switch (_config.outcome) {
        case SignInOutcome::Cancel:
            result.cancelled = true;
            break;
        case SignInOutcome::Failure:
            result.error = _config.failureText;
            break;
        case SignInOutcome::Success: {
            SignInClaims claims;
            claims.provider = IdentityProvider::Facebook;
            claims.subject = _config.userId;
            claims.audience = _settings.audience;
            claims.issuedAt = _settings.Now();
            claims.expiresAt = claims.issuedAt + _settings.tokenLifetimeSeconds;
            result.accessToken = FacebookAccessToken{SignInToken::Issue(claims, _settings.secret), _config.userId,
                                                     claims.expiresAt, std::move(permissions)};
            break;
        }
        }
    }
    _calls.Post(_config.framesToAnswer, [this, result, callback = std::move(callback)] {
        if (result.accessToken) {
            _token = result.accessToken;
        }
        if (callback) {
            callback(result);
        }
    });
}

} // namespace backends
