#include "backends/signin/GooglePlayGamesSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "kit/core/Log.h"

namespace backends::GooglePlayGamesSignIn_test {
namespace {

constexpr int64_t Now = 1700000000;

SignInSettings Settings() {
    SignInSettings s;
    s.secret = "play-test-secret-42";
    s.clock = [] { return Now; };
    return s;
}

TEST(GooglePlayGamesSignIn, OutcomesArriveOnTheConfiguredFrame) {
    struct Case {
        std::string name;
        SignInOutcome outcome;
        std::optional<SignInStatus> forced;
        SignInStatus expected;
        bool authenticated;
    };
    const Case cases[] = {
        {"success", SignInOutcome::Success, std::nullopt, SignInStatus::Success, true},
        {"cancel", SignInOutcome::Cancel, std::nullopt, SignInStatus::Canceled, false},
        {"failure", SignInOutcome::Failure, std::nullopt, SignInStatus::Failed, false},
        {"another status", SignInOutcome::Success, SignInStatus::NetworkError, SignInStatus::NetworkError, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine loop;
        GooglePlayGamesConfig config;
        config.outcome = c.outcome;
        config.status = c.forced;
        config.framesToAnswer = 2;
        GooglePlayGamesSignIn play(loop, Settings(), config);
        play.Initialize({true, false, false});
        std::optional<SignInStatus> status;
        play.Authenticate(true, [&](SignInStatus s) { status = s; });
        loop.Tick(0.02f);
        EXPECT_FALSE(status);
        EXPECT_FALSE(play.IsAuthenticated());
        loop.Tick(0.02f);
        ASSERT_EQ(status, c.expected);
        EXPECT_EQ(play.IsAuthenticated(), c.authenticated);
        const std::string token = play.GetIdToken();
        EXPECT_EQ(token.empty(), !c.authenticated);
        if (c.authenticated) {
            auto verified = SignInToken::Verify(token, "play-test-secret-42", IdentityProvider::Google,
                                                SignInToken::DefaultAudience, Now);
            EXPECT_TRUE(verified.Ok());
            EXPECT_EQ(verified.claims.subject, config.playerId);
        }
    }
}

TEST(GooglePlayGamesSignIn, IdTokensOnlyWhenAskedForAndUntilSignOut) {
    engine::Engine loop;
    GooglePlayGamesSignIn play(loop, Settings());
    play.Initialize({false, false, false});
    std::optional<SignInStatus> status;
    play.Authenticate(true, [&](SignInStatus s) { status = s; });
    loop.Tick(0.02f);
    ASSERT_EQ(status, SignInStatus::Success);
    EXPECT_EQ(play.GetIdToken(), "") << "the configuration did not ask for ID tokens";

    play.Initialize({true, false, false});
    EXPECT_NE(play.GetIdToken(), "");
    // Signed in already: answers Success without asking the player again.
    play.Configure({SignInOutcome::Cancel});
    status.reset();
    play.Authenticate(true, [&](SignInStatus s) { status = s; });
    loop.Tick(0.02f);
    EXPECT_EQ(status, SignInStatus::Success);

    play.SignOut();
    EXPECT_FALSE(play.IsAuthenticated());
    EXPECT_EQ(play.GetIdToken(), "");
}

TEST(GooglePlayGamesSignIn, AuthenticatingBeforeInitialiseFailsWithOneError) {
    engine::Engine loop;
    kit::LogCapture log;
    GooglePlayGamesSignIn play(loop, Settings());
    std::optional<SignInStatus> status;
    play.Authenticate(true, [&](SignInStatus s) { status = s; });
    loop.Tick(0.02f);
    EXPECT_EQ(status, SignInStatus::Failed);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace backends::GooglePlayGamesSignIn_test
