#pragma once

#include <memory>

#include "backends/signin/SignInSettings.h"
#include "kit/core/CoreFwd.h"

namespace backends {
class AppleSignIn;
class FacebookLogin;
class GooglePlayGamesSignIn;
struct AppleSignInConfig;
struct FacebookConfig;
struct GooglePlayGamesConfig;
} // namespace backends

namespace Game::Online {

// The device's platform sign-in services: Sign in with Apple, Google Play
// Games and Facebook, here the local stand-ins, whose tokens the game server
// accepts when both were given the same signing secret.
class SignInPlatform {
public:
    SignInPlatform(kit::MainLoop& loop, backends::SignInSettings settings);
    ~SignInPlatform();
    SignInPlatform(const SignInPlatform&) = delete;
    SignInPlatform& operator=(const SignInPlatform&) = delete;

    backends::AppleSignIn& Apple() { return *_apple; }
    backends::GooglePlayGamesSignIn& GooglePlayGames() { return *_google; }
    backends::FacebookLogin& Facebook() { return *_facebook; }

private:
    std::unique_ptr<backends::AppleSignIn> _apple;
    std::unique_ptr<backends::GooglePlayGamesSignIn> _google;
    std::unique_ptr<backends::FacebookLogin> _facebook;
};

} // namespace Game::Online
