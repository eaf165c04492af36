/*
 * Drives the Apple provider through a device built on a test game server, and the token parser
 * directly with literal strings. The device tests share one path: build the rig and device, start
 * the session, fetch the provider from it, start a task and let Finish return its result. They
 * then compare that result with what is left in the keychain and the preferences, since the
 * identity token belongs in the first and the user id in the second. Two of them also capture the
 * log, one to look for the token in it and one to look for a warning.
 */
#include "game/online/login/AppleAuthProvider.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/signin/AppleSignIn.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"

namespace Game::Test::AppleAuthProvider_test {
namespace {

using backends::testing::GameServerTestRig;

// The expiry second counts as valid: the check fails only once the clock is past `exp`, not when
// it equals it.
TEST(AppleAuthProvider, AStoredTokenIsGoodUntilItsExpirySecond) {
    struct Case {
        const char* name;
        // Seconds added to the token's own `exp` to set the device clock; negative means the token
        // still has time left.
        int64_t afterExpiry;
        Online::AppleSignInStatus status;
    };
    const Case cases[] = {
        {"one second before", -1, Online::AppleSignInStatus::Success},
        {"the expiry second itself", 0, Online::AppleSignInStatus::Success},
        {"one second after", 1, Online::AppleSignInStatus::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own rig and device, because the failing case deletes the stored
        // credentials and would spoil whatever ran after it.
        GameServerTestRig rig;
        CloudTestDevice device(rig, "apple", 31);
        ASSERT_TRUE(device.Start());
        auto* apple = device.session->GetProvider<Online::AppleAuthProvider>();
        ASSERT_NE(apple, nullptr);
        // A real sign-in comes first, so that CheckLoginState later works on a token the provider
        // stored itself.
        auto signIn = apple->SignInWithApple();
        ASSERT_EQ(Finish(rig, signIn), Online::AppleSignInStatus::Success);
        const auto token = device.keychain.Get(Online::AppleAuthProvider::TokenKey);
        ASSERT_TRUE(token.has_value());
        // The expiry is read from the stored token, so the test does not depend on how long the
        // sign-in backend makes its tokens last.
        const auto claims = Online::AppleToken::FromJwt(*token);
        ASSERT_TRUE(claims.has_value());

        // With an `exp` of 1000 the three cases set the clock to 999, 1000 and 1001.
        device.clock.now = claims->exp + c.afterExpiry;
        auto check = apple->CheckLoginState();
        EXPECT_EQ(Finish(rig, check), c.status);
        // A failed check must also clean up: token and user id go together, and after a good check
        // both must still be there.
        const bool kept = c.status == Online::AppleSignInStatus::Success;
        EXPECT_EQ(device.keychain.Get(Online::AppleAuthProvider::TokenKey).has_value(), kept);
        EXPECT_EQ(device.prefs.HasKey(Online::AppleAuthProvider::UserIdKey), kept);
    }
}

// Cancel and failure have to stay apart in the result, and neither may leave the provider marked
// as linked.
TEST(AppleAuthProvider, LinkingEndsAsTheSignInDid) {
    struct Case {
        const char* name;
        backends::SignInOutcome outcome;
        Online::LinkResult result;
    };
    const Case cases[] = {
        {"signed in", backends::SignInOutcome::Success, Online::LinkResult::Success},
        {"canceled by the player", backends::SignInOutcome::Cancel, Online::LinkResult::Cancel},
        {"failed", backends::SignInOutcome::Failure, Online::LinkResult::Fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerTestRig rig;
        // The capture starts before the device exists, so messages from its start-up are searched
        // for the token too.
        kit::LogCapture log;
        CloudTestDevice device(rig, "apple", 32);
        backends::AppleSignInConfig config;
        config.outcome = c.outcome;
        // The outcome is set before the session starts and before Link, so the sign-in that Link
        // runs already meets it.
        device.signIn->Apple().Configure(config);
        ASSERT_TRUE(device.Start());
        auto* apple = device.session->GetProvider<Online::AppleAuthProvider>();
        auto link = apple->Link();
        EXPECT_EQ(Finish(rig, link), c.result);
        EXPECT_EQ(apple->IsLinked(), c.result == Online::LinkResult::Success);
        // A sign-in that did not succeed may leave no token; the search is then skipped, as there
        // is no text to look for.
        if (const auto token = device.keychain.Get(Online::AppleAuthProvider::TokenKey)) {
            for (const auto& entry : log.Entries()) {
                EXPECT_EQ(entry.message.find(*token), std::string::npos) << "the token reached the log";
            }
        }
        EXPECT_FALSE(device.prefs.HasKey(Online::AppleAuthProvider::TokenKey)) << "never in the plain preferences";
    }
}

TEST(AppleAuthProvider, RevokedCredentialsAreDeleted) {
    GameServerTestRig rig;
    kit::LogCapture log;
    CloudTestDevice device(rig, "apple", 33);
    ASSERT_TRUE(device.Start());
    auto* apple = device.session->GetProvider<Online::AppleAuthProvider>();
    auto signIn = apple->SignInWithApple();
    ASSERT_EQ(Finish(rig, signIn), Online::AppleSignInStatus::Success);
    // The reason passed here is expected back at the end of the warning.
    device.signIn->Apple().RevokeCredentials("settings");
    // The checks wait for two steps of the rig, so the revocation need not take effect inside the
    // call itself.
    rig.Step(2);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Apple credentials revoked! settings"));
    EXPECT_FALSE(device.keychain.Get(Online::AppleAuthProvider::TokenKey).has_value());
    EXPECT_FALSE(device.prefs.HasKey(Online::AppleAuthProvider::UserIdKey));
}

TEST(AppleAuthProvider, TokenPayloadsThatCannotBeReadGiveNothing) {
    // The first two strings have no dot and are refused before any decoding; the third has a
    // payload outside the base64 alphabet; the last two must fall to a later check.
    for (const char* jwt : {"", "no-dots", "a.%%%.c", "a.bm90IGpzb24.c", "a.eyJleHAiOiJzb29uIn0.c"}) {
        SCOPED_TRACE(jwt);
        EXPECT_FALSE(Online::AppleToken::FromJwt(jwt).has_value());
    }
    // {"exp":1700000000,"sub":"x"} in base64url without padding.
    const auto claims = Online::AppleToken::FromJwt("h.eyJleHAiOjE3MDAwMDAwMDAsInN1YiI6IngifQ.s");
    // The parts around the payload are single letters here, so parsing must depend on the middle
    // part alone.
    ASSERT_TRUE(claims.has_value());
    EXPECT_EQ(claims->exp, 1700000000);
    EXPECT_EQ(claims->sub, "x");
}

} // namespace
} // namespace Game::Test::AppleAuthProvider_test
