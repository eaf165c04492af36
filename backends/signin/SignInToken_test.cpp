/*
 * Runs tokens through Issue and Verify, then alters one thing at a time and expects the matching
 * refusal. The tests pass in a fixed time, so expiry does not depend on when they run. The
 * remaining tests read the payload directly and try the base64url functions on their edge lengths
 * and on foreign characters.
 */
#include "backends/signin/SignInToken.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace backends::SignInToken_test {
namespace {

constexpr std::string_view Secret = "test-secret-0123456789";
constexpr int64_t Now = 1700000000;

// Claims for a token issued at Now and good for an hour; a test varies only the provider.
SignInClaims Claims(IdentityProvider provider = IdentityProvider::Google) {
    return {provider, "player-7", std::string(SignInToken::DefaultAudience), Now, Now + 3600};
}

TEST(SignInToken, AnIssuedTokenVerifiesForItsProvider) {
    for (auto provider : {IdentityProvider::Apple, IdentityProvider::Google, IdentityProvider::Facebook}) {
        SCOPED_TRACE(std::string(IdentityProviderName(provider)));
        auto token = SignInToken::Issue(Claims(provider), Secret);
        auto result = SignInToken::Verify(token, Secret, provider, SignInToken::DefaultAudience, Now);
        ASSERT_TRUE(result.Ok()) << TokenCheckText(result.check);
        EXPECT_EQ(result.claims.subject, "player-7");
        EXPECT_EQ(result.claims.provider, provider);
        EXPECT_EQ(result.claims.expiresAt, Now + 3600);
    }
}

TEST(SignInToken, ForgedExpiredOrMisdirectedTokensAreRefused) {
    const std::string good = SignInToken::Issue(Claims(), Secret);
    // Cuts the good token at its dots so that its real header and signature can be joined to
    // another payload below.
    const auto firstDot = good.find('.');
    const auto secondDot = good.find('.', firstDot + 1);
    const std::string header = good.substr(0, firstDot);
    const std::string signature = good.substr(secondDot + 1);

    // A payload claiming another player, keeping the original signature.
    nlohmann::json forged = {
        {"iss", "local-play-games"}, {"aud", "naval-game"}, {"sub", "someone-else"}, {"iat", Now}, {"exp", Now + 3600}};
    // Issuer, audience and times are all right in this payload, so only the signature can give the
    // swap away.
    const std::string forgedPayload = SignInToken::Base64UrlEncode(forged.dump());
    // Decodes to proper JSON but differs from the one header text that is accepted.
    const std::string noneHeader = SignInToken::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})");

    struct Case {
        std::string name;
        std::string token;
        std::string secret;
        IdentityProvider expected;
        std::string audience;
        int64_t now;
        TokenCheck check;
    };
    const std::string aud(SignInToken::DefaultAudience);
    const std::string secret(Secret);
    // The first row shows the good token passing; the next ones change the time, secret, parts,
    // provider or audience. The two times sit on either side of the limit: Now + 3600 equals the
    // expiry and passes, Now + 3601 does not. "alg none" is Malformed, not BadSignature, because
    // the header is compared first. "no secret" is refused before the token is looked at, and
    // "four parts" fails on its third dot.
    const Case cases[] = {
        {"valid at its last second", good, secret, IdentityProvider::Google, aud, Now + 3600, TokenCheck::Valid},
        {"one second late", good, secret, IdentityProvider::Google, aud, Now + 3601, TokenCheck::Expired},
        {"other secret", good, "another-secret-987654", IdentityProvider::Google, aud, Now, TokenCheck::BadSignature},
        {"no secret", good, "", IdentityProvider::Google, aud, Now, TokenCheck::NoSecret},
        {"swapped payload", header + "." + forgedPayload + "." + signature, secret, IdentityProvider::Google, aud, Now,
         TokenCheck::BadSignature},
        {"alg none", noneHeader + "." + forgedPayload + ".", secret, IdentityProvider::Google, aud, Now,
         TokenCheck::Malformed},
        {"google token on the apple route", good, secret, IdentityProvider::Apple, aud, Now, TokenCheck::WrongProvider},
        {"other game", good, secret, IdentityProvider::Google, "other-game", Now, TokenCheck::WrongAudience},
        {"not a token", "abc", secret, IdentityProvider::Google, aud, Now, TokenCheck::Malformed},
        {"four parts", good + ".x", secret, IdentityProvider::Google, aud, Now, TokenCheck::Malformed},
        {"empty", "", secret, IdentityProvider::Google, aud, Now, TokenCheck::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignInToken::Verify(c.token, c.secret, c.expected, c.audience, c.now).check, c.check);
    }
}

TEST(SignInToken, AppleTokensCarryTheClaimsTheGameReads) {
    auto token = SignInToken::Issue(Claims(IdentityProvider::Apple), Secret);
    // The game reads the second part with the standard alphabet after
    // swapping "-" and "_" and padding; our decoder sees the same bytes.
    auto first = token.find('.');
    auto second = token.find('.', first + 1);
    // The length leaves out both dots: with dots at 5 and 9 the part starts at 6 and is 3 long.
    // Keeping a dot would make decoding fail, as it is not in the alphabet.
    auto payload = SignInToken::Base64UrlDecode(token.substr(first + 1, second - first - 1));
    // Must be an ASSERT, since the next step dereferences the optional.
    ASSERT_TRUE(payload);
    auto json = nlohmann::json::parse(*payload);
    EXPECT_EQ(json["exp"].get<int64_t>(), Now + 3600);
    EXPECT_EQ(json["iat"].get<int64_t>(), Now);
    EXPECT_EQ(json["auth_time"].get<int64_t>(), Now);
    EXPECT_EQ(json["sub"].get<std::string>(), "player-7");
    EXPECT_TRUE(json["nonce_supported"].get<bool>());
    EXPECT_TRUE(json["real_user_status"].is_number_integer());
    EXPECT_TRUE(json["c_hash"].is_string());
}

TEST(SignInToken, Base64UrlRoundTripsEveryByteAndRejectsForeignText) {
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    // Lengths 0 to 4 reach every remainder of three, with and without a full group before it. The
    // 256 bytes make 85 groups and one byte over, and include values above 127, where a signed
    // char would go wrong.
    for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(4), all.size()}) {
        auto text = SignInToken::Base64UrlEncode(all.substr(0, n));
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(SignInToken::Base64UrlDecode(text), all.substr(0, n)) << n;
    }
    // These bytes hit both characters that differ from standard base64, indexes 62 and 63, and end
    // on a two-byte remainder.
    EXPECT_EQ(SignInToken::Base64UrlEncode("\xfb\xff"), "-_8");
    // Four characters is a possible length, so the refusal comes from '+'. The five below are all
    // in the alphabet and fail on length alone, as 5 mod 4 is 1.
    EXPECT_FALSE(SignInToken::Base64UrlDecode("ab+/"));
    EXPECT_FALSE(SignInToken::Base64UrlDecode("abcde"));
}

} // namespace
} // namespace backends::SignInToken_test
