/*
 * Builds and checks signed tokens of three dot-separated parts: header, payload and signature.
 * Issue turns claims into JSON, which SignHs256 encodes and signs; Verify goes the other way,
 * letting OpenHs256 check the signature before it parses the payload and compares the claims. Both
 * directions share HeaderPart, Sign and Issuer, so changing the text any of them yields makes
 * tokens already handed out fail.
 */
#include "backends/signin/SignInToken.h"

#include <nlohmann/json.hpp>

#include "backends/signin/Sha256.h"

namespace backends {

std::string_view IdentityProviderName(IdentityProvider provider) {
    switch (provider) {
    case IdentityProvider::Apple:
        return "apple";
    case IdentityProvider::Google:
        return "google";
    case IdentityProvider::Facebook:
        return "facebook";
    }
    return "apple";
}

// Compares with IdentityProviderName, so the spellings live in one place. The match is exact:
// "Apple" gives nullopt. A new provider must be added to this list as well as to the switches.
std::optional<IdentityProvider> ParseIdentityProvider(std::string_view name) {
    for (auto provider : {IdentityProvider::Apple, IdentityProvider::Google, IdentityProvider::Facebook}) {
        if (IdentityProviderName(provider) == name) {
            return provider;
        }
    }
    return std::nullopt;
}

std::string_view TokenCheckText(TokenCheck check) {
    switch (check) {
    case TokenCheck::Valid:
        return "valid";
    case TokenCheck::NoSecret:
        return "no signing secret is set";
    case TokenCheck::Malformed:
        return "malformed token";
    case TokenCheck::BadSignature:
        return "bad signature";
    case TokenCheck::WrongProvider:
        return "issued by another provider";
    case TokenCheck::WrongAudience:
        return "issued for another game";
    case TokenCheck::Expired:
        return "expired";
    }
    return "malformed token";
}

// Issue writes this text as "iss" and Verify compares against it, which keeps a token for one
// provider from passing as another's.
std::string_view SignInToken::Issuer(IdentityProvider provider) {
    switch (provider) {
    case IdentityProvider::Apple:
        return "local-apple-sign-in";
    case IdentityProvider::Google:
        return "local-play-games";
    case IdentityProvider::Facebook:
        return "local-facebook-login";
    }
    return "";
}

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Gives the character's index in Alphabet, or -1 for anything outside it, including '+', '/' and
// '='. The ranges must stay in step with Alphabet's order.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}

// Encodes the 32 raw bytes of the MAC, not their hex form, so a signature is 43 characters long.
std::string Sign(std::string_view signingInput, std::string_view secret) {
    auto mac = Sha256::Hmac(secret, signingInput);
    return SignInToken::Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()));
}

const std::string& HeaderPart() {
    static const std::string header = SignInToken::Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
    return header;
}

} // namespace

std::string SignInToken::Base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    while (i + 3 <= bytes.size()) {
        // The casts to uint8_t come first because char may be signed: a byte such as 0xfb would
        // otherwise widen to a negative number and set the bits above its own.
        uint32_t n =
            (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out.push_back(Alphabet[(n >> 6) & 63]);
        out.push_back(Alphabet[n & 63]);
        i += 3;
    }
    // One leftover byte becomes two characters and two become three, with no '=' added. The bytes
    // fb ff give n = 0xfbff00 and the indexes 62, 63 and 60, which is "-_8".
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
    } else if (rest == 2) {
        uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out.push_back(Alphabet[(n >> 6) & 63]);
    }
    return out;
}

std::optional<std::string> SignInToken::Base64UrlDecode(std::string_view text) {
    // Unpadded, as tokens carry it; a length of 1 mod 4 cannot come from any input.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int v = DecodeChar(c);
        if (v < 0) {
            return std::nullopt;
        }
        // Old bits shift out at the top harmlessly, since at most 12 are pending. Four characters
        // take count through 6, 12 to 4, 10 to 2 and 8 to 0, writing three bytes. Bits left after
        // the last character are dropped.
        bits = (bits << 6) | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return out;
}

std::string SignInToken::Issue(const SignInClaims& claims, std::string_view secret) {
    nlohmann::json payload = {
        {"iss", std::string(Issuer(claims.provider))},
        {"aud", claims.audience},
        {"sub", claims.subject},
        {"iat", claims.issuedAt},
        {"exp", claims.expiresAt},
    };
    // "c_hash" is the encoded subject cut to 22 characters; a shorter one is kept whole, as with
    // an 8-byte subject, which encodes to 11.
    if (claims.provider == IdentityProvider::Apple) {
        payload["auth_time"] = claims.issuedAt;
        payload["nonce_supported"] = true;
        payload["real_user_status"] = 2;
        payload["c_hash"] = Base64UrlEncode(claims.subject).substr(0, 22);
    }
    // dump throws if a claim's text is not valid UTF-8.
    return SignHs256(payload.dump(), secret);
}

// The signature covers the encoded header, the dot and the encoded payload, exactly as they stand
// in the token, so the checking side can sign the received text without rebuilding the JSON.
std::string SignInToken::SignHs256(std::string_view payload, std::string_view key) {
    std::string signingInput = HeaderPart() + "." + Base64UrlEncode(payload);
    return signingInput + "." + Sign(signingInput, key);
}

SignInToken::Opened SignInToken::OpenHs256(std::string_view token, std::string_view key) {
    // Starts as Malformed, so the bare returns below report that.
    Opened opened;
    if (key.empty()) {
        opened.check = TokenCheck::NoSecret;
        return opened;
    }
    const auto firstDot = token.find('.');
    const auto secondDot = firstDot == std::string_view::npos ? firstDot : token.find('.', firstDot + 1);
    // Exactly two dots are required; a third is refused here, before it could end up in the
    // signature part.
    if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != std::string_view::npos) {
        return opened;
    }
    // The header is fixed: a token that names another algorithm (or none) is
    // refused before its signature is even looked at.
    if (token.substr(0, firstDot) != HeaderPart()) {
        return opened;
    }
    // Both sides are compared in encoded form, so the signature is never decoded. The payload is
    // decoded only once this has passed.
    if (!Sha256::ConstantTimeEquals(Sign(token.substr(0, secondDot), key), token.substr(secondDot + 1))) {
        opened.check = TokenCheck::BadSignature;
        return opened;
    }
    auto payloadText = Base64UrlDecode(token.substr(firstDot + 1, secondDot - firstDot - 1));
    if (!payloadText) {
        return opened;
    }
    opened.check = TokenCheck::Valid;
    opened.payload = std::move(*payloadText);
    return opened;
}

// Checks run in a fixed order and the first failure is the one reported: a token that is both
// expired and from another provider reads WrongProvider. Claims are filled in only after the last
// check.
SignInToken::Result SignInToken::Verify(std::string_view token, std::string_view secret, IdentityProvider expected,
                                        std::string_view audience, int64_t now) {
    Result result;
    Opened opened = OpenHs256(token, secret);
    if (opened.check != TokenCheck::Valid) {
        result.check = opened.check;
        return result;
    }
    // With exceptions turned off, unparsable text gives a discarded value, which fails is_object
    // below.
    auto payload = nlohmann::json::parse(opened.payload, nullptr, false);
    // The order matters: contains comes before each lookup because operator[] on a missing key
    // would insert a null, and "sub" is read as a string only after its type is known. A time
    // written with a fraction, such as 1.5, is refused.
    if (!payload.is_object() || !payload.contains("iss") || !payload["iss"].is_string() || !payload.contains("aud") ||
        !payload["aud"].is_string() || !payload.contains("sub") || !payload["sub"].is_string() ||
        !payload.contains("exp") || !payload["exp"].is_number_integer() || !payload.contains("iat") ||
        !payload["iat"].is_number_integer() || payload["sub"].get<std::string>().empty()) {
        result.check = TokenCheck::Malformed;
        return result;
    }
    if (payload["iss"].get<std::string>() != Issuer(expected)) {
        result.check = TokenCheck::WrongProvider;
        return result;
    }
    if (payload["aud"].get<std::string>() != audience) {
        result.check = TokenCheck::WrongAudience;
        return result;
    }
    const int64_t expiresAt = payload["exp"].get<int64_t>();
    // The expiry second itself still passes. "iat" is handed back but not compared with now.
    if (now > expiresAt) {
        result.check = TokenCheck::Expired;
        return result;
    }
    result.check = TokenCheck::Valid;
    result.claims.provider = expected;
    result.claims.subject = payload["sub"].get<std::string>();
    result.claims.audience = payload["aud"].get<std::string>();
    result.claims.issuedAt = payload["iat"].get<int64_t>();
    result.claims.expiresAt = expiresAt;
    return result;
}

} // namespace backends
