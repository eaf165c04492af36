/*
 * Turns the middle part of a JSON Web Token into an AppleToken. FromJwt cuts the payload out,
 * makes it standard base64, decodes and parses it, and gives nothing as soon as one of these steps
 * fails. Past that point only `exp` is required; another claim that is absent or has the wrong
 * type keeps its default.
 */
#include "game/online/login/AppleToken.h"

#include "game/online/server/Base64.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonDocument.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Online {

// FromJwt does not go through this mapping, so a new claim has to be added in both places.
void AppleToken::Describe(kit::TypeBuilder<AppleToken>& t) {
    t.Name("Game.Online.AppleToken");
    t.Json("iss", &AppleToken::iss);
    t.Json("aud", &AppleToken::aud);
    t.Json("exp", &AppleToken::exp);
    t.Json("iat", &AppleToken::iat);
    t.Json("sub", &AppleToken::sub);
    t.Json("c_hash", &AppleToken::c_hash);
    t.Json("auth_time", &AppleToken::auth_time);
    t.Json("nonce_supported", &AppleToken::nonce_supported);
    t.Json("real_user_status", &AppleToken::real_user_status);
}

std::optional<AppleToken> AppleToken::FromJwt(std::string_view jwt) {
    const size_t first = jwt.find('.');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = jwt.find('.', first + 1);
    // Without a second dot the rest of the text is the payload. For "h.PAYLOAD.s" the dots are at
    // 1 and 9, so 7 characters are taken from index 2.
    std::string payload(
        jwt.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    for (char& c : payload) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        }
    }
    // The decoder gets a length that is a multiple of four: a payload of 38 characters receives
    // two '=' and becomes 40.
    while (payload.size() % 4 != 0) {
        payload.push_back('=');
    }
    const auto text = Base64::Decode(payload);
    if (!text) {
        return std::nullopt;
    }
    const kit::JsonDocument document = kit::JsonDocument::Parse(*text);
    // The order matters: the root is looked at only after a good parse, and searched for `exp`
    // only once it is known to be an object.
    if (!document.Ok() || !document.Root().IsObject() || !document.Root().FindExact("exp").IsNumber()) {
        return std::nullopt;
    }
    // Read by hand rather than through the mapping, whose complaints about a
    // refused value would quote the claims into the log.
    const kit::JsonValue root = document.Root();
    const auto text64 = [&root](std::string_view name, std::string& out) {
        if (const kit::JsonValue v = root.FindExact(name); v.IsString()) {
            out = v.GetString();
        }
    };
    const auto int64 = [&root](std::string_view name, int64_t& out) {
        if (const kit::JsonValue v = root.FindExact(name); v.IsNumber()) {
            out = v.GetInt();
        }
    };
    AppleToken token;
    text64("iss", token.iss);
    text64("aud", token.aud);
    int64("exp", token.exp);
    int64("iat", token.iat);
    text64("sub", token.sub);
    text64("c_hash", token.c_hash);
    int64("auth_time", token.auth_time);
    if (const kit::JsonValue v = root.FindExact("nonce_supported"); v.IsBool()) {
        token.nonce_supported = v.GetBool();
    }
    // The helper writes 64-bit values, so the status goes through a local before it is narrowed; a
    // missing claim gives 0.
    int64_t status = 0;
    int64("real_user_status", status);
    token.real_user_status = static_cast<int32_t>(status);
    return token;
}

} // namespace Game::Online
