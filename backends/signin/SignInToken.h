#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backends {

// The identity services a player can sign in with besides the device.
enum class IdentityProvider { Apple, Google, Facebook };

// "apple", "google", "facebook": the names used in server routes and stored
// identities.
std::string_view IdentityProviderName(IdentityProvider provider);
std::optional<IdentityProvider> ParseIdentityProvider(std::string_view name);

// What a sign-in token asserts.
struct SignInClaims {
    IdentityProvider provider = IdentityProvider::Apple;
    std::string subject;  // the player's id at the provider
    std::string audience; // the game the token was issued for
    int64_t issuedAt = 0; // Unix seconds
    int64_t expiresAt = 0;
};

enum class TokenCheck { Valid, NoSecret, Malformed, BadSignature, WrongProvider, WrongAudience, Expired };

std::string_view TokenCheckText(TokenCheck check);

// The tokens the local sign-in stand-ins hand out and the game server checks:
// JSON Web Tokens signed with HMAC-SHA256 under a secret both sides are given
// (the stand-in for the providers' signing keys). Apple's tokens also carry
// the claims the game reads from them (auth_time, nonce_supported,
// real_user_status, c_hash).
class SignInToken {
public:
    static constexpr std::string_view DefaultAudience = "naval-game";

    static std::string Issue(const SignInClaims& claims, std::string_view secret);

    struct Result {
        TokenCheck check = TokenCheck::Malformed;
        SignInClaims claims; // filled when Valid
        bool Ok() const { return check == TokenCheck::Valid; }
    };
    // A token is valid when it is well formed, signed with `secret` (never
    // with "none" or another algorithm), issued by `expected` for `audience`,
    // and `now` is not after its expiry. An empty secret accepts nothing.
    static Result Verify(std::string_view token, std::string_view secret, IdentityProvider expected,
                         std::string_view audience, int64_t now);

    static std::string_view Issuer(IdentityProvider provider);

    static std::string Base64UrlEncode(std::string_view bytes);
    // Any JSON Web Token of ours: the fixed HS256 header, `payload` (JSON
    // text) and its HMAC-SHA256 signature under `key`.
    static std::string SignHs256(std::string_view payload, std::string_view key);
    // The payload text of a token signed with `key` under the fixed header;
    // Malformed or BadSignature (NoSecret for an empty key) otherwise. The
    // claims are the caller's to check.
    struct Opened {
        TokenCheck check = TokenCheck::Malformed;
        std::string payload;
    };
    static Opened OpenHs256(std::string_view token, std::string_view key);
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

} // namespace backends
