/*
 * Builds the three sign-in backends from one settings value and owns them; the destructor is
 * defined here because unique_ptr needs their complete types to delete them.
 */
#include "game/online/server/SignInPlatform.h"

#include "backends/signin/AppleSignIn.h"
#include "backends/signin/FacebookLogin.h"
#include "backends/signin/GooglePlayGamesSignIn.h"

namespace Game::Online {

SignInPlatform::SignInPlatform(kit::MainLoop& loop, backends::SignInSettings settings)
    : _apple(std::make_unique<backends::AppleSignIn>(settings)),
      _google(std::make_unique<backends::GooglePlayGamesSignIn>(loop, settings)),
      _facebook(std::make_unique<backends::FacebookLogin>(loop, settings)) {}

SignInPlatform::~SignInPlatform() = default;

} // namespace Game::Online
