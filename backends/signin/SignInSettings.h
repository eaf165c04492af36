#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backends/signin/SignInToken.h"

namespace backends {

// What the three sign-in stand-ins share with the game server that checks
// their tokens.
struct SignInSettings {
    // The signing secret; the game server must be given the same one. Never
    // logged. Empty makes every token unusable.
    std::string secret;
    std::string audience = std::string(SignInToken::DefaultAudience);
    int64_t tokenLifetimeSeconds = 3600;
    // Unix seconds for the tokens' issue and expiry times; empty means the
    // system clock. Tests inject a fixed one.
    std::function<int64_t()> clock;

    int64_t Now() const;
};

} // namespace backends
