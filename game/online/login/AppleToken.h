#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Online {

// The claims of an Apple identity token (a JSON Web Token) as its payload
// carries them; only `exp` decides anything.
struct AppleToken {
    std::string iss;
    std::string aud;
    int64_t exp = 0;
    int64_t iat = 0;
    std::string sub;
    std::string c_hash;
    int64_t auth_time = 0;
    bool nonce_supported = false;
    int32_t real_user_status = 0;

    static void Describe(kit::TypeBuilder<AppleToken>& t);

    // The token's second dot-separated part, base64url turned into the
    // standard alphabet and padded, read as UTF-8 JSON. Nothing when any step
    // fails. The claims are never logged.
    static std::optional<AppleToken> FromJwt(std::string_view jwt);
};

enum class AppleSignInStatus : int32_t { Success = 0, Failure = 1, Canceled = 2 };

} // namespace Game::Online
