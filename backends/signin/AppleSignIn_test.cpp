#include "backends/signin/AppleSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace backends::AppleSignIn_test {
namespace {

constexpr int64_t Now = 1700000000;

SignInSettings Settings() {
    SignInSettings s;
    s.secret = "apple-test-secret-42";
    s.clock = [] { return Now; };
    return s;
}

// Records the one answer a login gets.
struct LoginSpy {
    std::optional<AppleIdCredential> credential;
    std::optional<AppleError> error;
    int calls = 0;
};

void Login(AppleSignIn& apple, LoginSpy& spy) {
    apple.LoginWithAppleId(
        [&spy](const AppleIdCredential& c) {
            ++spy.calls;
            spy.credential = c;
        },
        [&spy](const AppleError& e) {
            ++spy.calls;
            spy.error = e;
        });
}

TEST(AppleSignIn, OutcomesAnswerDuringTheConfiguredUpdate) {
    struct Case {
        std::string name;
        AppleSignInConfig config;
        bool success;
        int errorCode;
    };
    AppleSignInConfig success;
    success.updatesToAnswer = 3;
    AppleSignInConfig cancel;
    cancel.outcome = SignInOutcome::Cancel;
    AppleSignInConfig failure;
    failure.outcome = SignInOutcome::Failure;
    failure.failureCode = 1004;
    AppleSignInConfig unsupported;
    unsupported.supported = false;
    const Case cases[] = {{"success", success, true, 0},
                          {"cancel", cancel, false, AppleSignIn::CanceledCode},
                          {"failure", failure, false, 1004},
                          {"unsupported", unsupported, false, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppleSignIn apple(Settings(), c.config);
        LoginSpy spy;
        Login(apple, spy);
        EXPECT_EQ(spy.calls, 0) << "never inside the request";
        for (int i = 1; i < c.config.updatesToAnswer; ++i) {
            apple.Update();
        }
        EXPECT_EQ(spy.calls, 0);
        apple.Update();
        ASSERT_EQ(spy.calls, 1);
        if (c.success) {
            ASSERT_TRUE(spy.credential);
            EXPECT_EQ(spy.credential->user, c.config.userId);
            std::string token(spy.credential->identityToken.begin(), spy.credential->identityToken.end());
            auto verified = SignInToken::Verify(token, "apple-test-secret-42", IdentityProvider::Apple,
                                                SignInToken::DefaultAudience, Now);
            EXPECT_TRUE(verified.Ok());
            EXPECT_EQ(verified.claims.subject, c.config.userId);
        } else {
            ASSERT_TRUE(spy.error);
            EXPECT_EQ(spy.error->code, c.errorCode);
        }
        apple.Update();
        EXPECT_EQ(spy.calls, 1);
    }
}

TEST(AppleSignIn, CredentialStateFollowsSignInAndRevocation) {
    AppleSignIn apple(Settings());
    std::vector<AppleCredentialState> states;
    auto ask = [&](const std::string& user) {
        apple.GetCredentialState(
            user, [&](AppleCredentialState s) { states.push_back(s); }, nullptr);
        apple.Update();
    };
    ask("000123.apple.local");
    LoginSpy spy;
    Login(apple, spy);
    apple.Update();
    ask("000123.apple.local");
    ask("someone.else");

    std::string revokedReason;
    apple.SetCredentialsRevokedCallback([&](const std::string& reason) { revokedReason = reason; });
    apple.RevokeCredentials("user removed the app");
    EXPECT_EQ(revokedReason, "");
    apple.Update();
    EXPECT_EQ(revokedReason, "user removed the app");
    ask("000123.apple.local");

    const std::vector<AppleCredentialState> expected = {AppleCredentialState::NotFound,
                                                        AppleCredentialState::Authorized,
                                                        AppleCredentialState::NotFound, AppleCredentialState::Revoked};
    EXPECT_EQ(states, expected);
}

TEST(AppleSignIn, ConfiguredCredentialStateOrErrorWins) {
    AppleSignInConfig config;
    config.credentialState = AppleCredentialState::Transferred;
    AppleSignIn apple(Settings(), config);
    std::optional<AppleCredentialState> state;
    apple.GetCredentialState(
        "x", [&](AppleCredentialState s) { state = s; }, nullptr);
    apple.Update();
    EXPECT_EQ(state, AppleCredentialState::Transferred);

    config.credentialStateError = AppleError{-7, "keychain unavailable"};
    apple.Configure(config);
    std::optional<AppleError> error;
    apple.GetCredentialState("x", nullptr, [&](const AppleError& e) { error = e; });
    apple.Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, -7);
}

} // namespace
} // namespace backends::AppleSignIn_test
