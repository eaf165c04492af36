#include "backends/signin/FacebookLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "kit/core/Log.h"

namespace backends::FacebookLogin_test {
namespace {

constexpr int64_t Now = 1700000000;

SignInSettings Settings() {
    SignInSettings s;
    s.secret = "fb-test-secret-42";
    s.clock = [] { return Now; };
    return s;
}

TEST(FacebookLogin, InitialisationEndsOnALaterFrameEitherWay) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        engine::Engine loop;
        FacebookConfig config;
        config.initSucceeds = succeeds;
        config.framesToInitialize = 3;
        FacebookLogin facebook(loop, Settings(), config);
        int done = 0;
        facebook.Init([&] { ++done; });
        loop.Run(2, 0.02f);
        EXPECT_EQ(done, 0);
        loop.Tick(0.02f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(facebook.IsInitialized(), succeeds);
    }
}

TEST(FacebookLogin, LoginOutcomes) {
    struct Case {
        std::string name;
        SignInOutcome outcome;
        bool loggedIn;
        bool cancelled;
        std::string error;
    };
    const Case cases[] = {
        {"success", SignInOutcome::Success, true, false, ""},
        {"cancel", SignInOutcome::Cancel, false, true, ""},
        {"failure", SignInOutcome::Failure, false, false, "Login failed: the service is unavailable"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine loop;
        FacebookConfig config;
        config.outcome = c.outcome;
        FacebookLogin facebook(loop, Settings(), config);
        facebook.Init(nullptr);
        loop.Tick(0.02f);
        std::optional<FacebookLoginResult> result;
        facebook.LogInWithReadPermissions({"public_profile", "email"},
                                          [&](const FacebookLoginResult& r) { result = r; });
        EXPECT_FALSE(result);
        loop.Tick(0.02f);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(result->error, c.error);
        EXPECT_EQ(facebook.IsLoggedIn(), c.loggedIn);
        if (c.loggedIn) {
            auto token = facebook.CurrentAccessToken();
            ASSERT_TRUE(token);
            EXPECT_EQ(token->userId, config.userId);
            EXPECT_EQ(token->permissions, (std::vector<std::string>{"public_profile", "email"}));
            EXPECT_TRUE(SignInToken::Verify(token->tokenString, "fb-test-secret-42", IdentityProvider::Facebook,
                                            SignInToken::DefaultAudience, Now)
                            .Ok());
            facebook.LogOut();
            EXPECT_FALSE(facebook.IsLoggedIn());
        }
    }
}

TEST(FacebookLogin, LoggingInBeforeInitialisationFailsWithOneError) {
    engine::Engine loop;
    kit::LogCapture log;
    FacebookLogin facebook(loop, Settings());
    std::optional<FacebookLoginResult> result;
    facebook.LogInWithReadPermissions({"public_profile"}, [&](const FacebookLoginResult& r) { result = r; });
    loop.Tick(0.02f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->error.empty());
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace backends::FacebookLogin_test
