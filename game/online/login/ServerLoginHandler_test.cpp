/*
 * Runs test devices against a game server test rig to check which identity the login handler
 * reports, when a login is refused and how two accounts that want the same identity are settled. A
 * test starts a device, begins an operation, hands its task to Finish together with the rig, and
 * then looks at the result, the session's user id, the preferences or the log. Setup steps use
 * ASSERT, so a failed start or save ends the test before its real expectations run. Every test,
 * and every case of a loop, builds its own rig, so no account carries over to the next.
 */
#include "game/online/login/ServerLoginHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/gameserver/GameServerClient.h"
#include "backends/signin/GooglePlayGamesSignIn.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/login/AppleAuthProvider.h"
#include "game/online/login/FacebookAuthProvider.h"
#include "game/online/login/GooglePlayAuthProvider.h"
#include "kit/core/Log.h"

namespace Game::Test::ServerLoginHandler_test {
namespace {

using backends::testing::GameServerTestRig;
using Online::LoginType;

// Links whatever the test asks straight through the session.
struct NoMerge final : Online::IAccountMergeHook {
    kit::Task<backends::AccountMergeOption> MergeAccounts(backends::GameServerClient&,
                                                          backends::GameServerClient&) override {
        // Cancel would refuse a merge. The hook is only passed along with links made by a single
        // device on a fresh rig, where no second account can already own the identity.
        co_return backends::AccountMergeOption::Cancel;
    }
};

// The links bypass the handler's own Login, and the device is then started a second time, so the
// type has to come back from the account.
TEST(ServerLoginHandler, TheLoginTypeComesFromTheServerAccount) {
    struct Case {
        const char* name;
        bool apple;
        bool google;
        LoginType type;
    };
    // With both identities linked the handler reports Apple, although Google Play is linked last:
    // the order of linking does not decide.
    const Case cases[] = {
        {"nothing linked", false, false, LoginType::None},
        {"Google Play Games", false, true, LoginType::GooglePlay},
        {"Apple", true, false, LoginType::Apple},
        {"both", true, true, LoginType::Apple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerTestRig rig;
        CloudTestDevice device(rig, "login", 41);
        ASSERT_TRUE(device.Start());
        NoMerge hook;
        if (c.apple) {
            auto link = device.session->LinkProvider<Online::AppleAuthProvider>(hook);
            ASSERT_TRUE(Finish(rig, link));
        }
        if (c.google) {
            auto link = device.session->LinkProvider<Online::GooglePlayAuthProvider>(hook);
            ASSERT_TRUE(Finish(rig, link));
        }
        // The next start reads it from the account, and stores it by name.
        ASSERT_TRUE(device.Start());
        EXPECT_EQ(device.Login().CurrentLoginType(), c.type);
        EXPECT_EQ(device.Login().IsLoggedIn(), c.type != LoginType::None);
        // An account with nothing linked is stored as the text "None", not as a missing entry.
        EXPECT_EQ(device.prefs.GetString(Online::ServerLoginHandler::LoginTypeKey), Online::LoginTypeName(c.type));
    }
}

TEST(ServerLoginHandler, WithoutTheServerTheStoredLoginTypeHolds) {
    struct Case {
        const char* stored;
        LoginType type;
    };
    // A stored text that names no member, such as "Bogus", ends as None, and the player is then
    // offered Google Play Games again.
    for (const Case& c : {Case{"Apple", LoginType::Apple}, Case{"GooglePlay", LoginType::GooglePlay},
                          Case{"Bogus", LoginType::None}, Case{"", LoginType::None}}) {
        SCOPED_TRACE(c.stored);
        GameServerTestRig rig;
        // Must come before Start: a successful sign-in would refresh the type from the account and
        // replace the stored one.
        rig.Server().SetOffline(true);
        CloudTestDevice device(rig, "login", 42);
        device.prefs.SetString(Online::ServerLoginHandler::LoginTypeKey, c.stored);
        ASSERT_TRUE(device.Start());
        EXPECT_EQ(device.Login().CurrentLoginType(), c.type);
        // This build offers Google Play Games only, and only to a player
        // without an identity.
        EXPECT_EQ(device.Login().CanLogin(LoginType::GooglePlay), c.type == LoginType::None);
        EXPECT_FALSE(device.Login().CanLogin(LoginType::Apple));
        EXPECT_FALSE(device.Login().CanLogin(LoginType::Email));
    }
}

TEST(ServerLoginHandler, LoginsThatCannotWorkAnswerFalseWithoutAServerCall) {
    GameServerTestRig rig;
    kit::LogCapture log;
    CloudTestDevice device(rig, "login", 43);
    ASSERT_TRUE(device.Start());
    auto email = device.Login().Login(LoginType::Email);
    // The task is looked at without running the rig, which shows that the refusal did not wait for
    // any answer.
    EXPECT_TRUE(email.IsCompleted());
    EXPECT_FALSE(email.Result());
    auto apple = device.Login().Login(LoginType::Apple);
    EXPECT_TRUE(apple.IsCompleted()) << "not offered on this build";
    EXPECT_FALSE(apple.Result());
    auto debug = device.Login().LoginWithEmail("tester@example.com");
    // This login goes through Finish, since it is not required to complete at once; the log line
    // below shows that it ended at the provider lookup.
    EXPECT_FALSE(Finish(rig, debug));
    EXPECT_TRUE(log.Contains("Auth Provider not found: EmailPasswordAuthProvider"));
    // Counted after all three refused logins, so a request left behind by any of them would show
    // here.
    EXPECT_EQ(device.session->Client().PendingCalls(), 0u);
    auto logout = device.Login().Logout();
    EXPECT_FALSE(Finish(rig, logout)) << "nothing to log out of";
}

// Both cases end with the login refused, but for different reasons: in the first the merge handler
// is asked once and chooses neither side, in the second it is not asked at all.
TEST(ServerLoginHandler, AMergeTheMergeHandlerDeclinesLeavesBothAccounts) {
    struct Case {
        const char* name;
        bool otherHasProfile;
        int asked;
    };
    for (const Case& c : {Case{"declined", true, 1}, Case{"no profile to compare", false, 0}}) {
        SCOPED_TRACE(c.name);
        GameServerTestRig rig;
        CloudTestDevice a(rig, "merge-a", 44);
        CloudTestDevice b(rig, "merge-b", 45);
        ASSERT_TRUE(a.Start());
        ASSERT_TRUE(a.Load());
        if (c.otherHasProfile) {
            // This save is what gives the other account a profile. Without it there is nothing to
            // compare with the profile of b, so asked stays 0.
            ASSERT_EQ(a.Save(), SaveOutcome::Saved);
        }
        ASSERT_TRUE(a.LogInWithGoogle());
        ASSERT_TRUE(b.Start());
        ASSERT_TRUE(b.Load());
        ASSERT_EQ(b.Save(), SaveOutcome::Saved);
        const std::string bUser = b.session->UserId();
        b.mergeHandler.answer = Data::ConflictResolutionType::None;

        EXPECT_FALSE(b.LogInWithGoogle());
        EXPECT_EQ(b.mergeHandler.asked, c.asked);
        EXPECT_TRUE(b.mergeHandler.merged.empty());
        // The same user id as before shows that the session was not moved to the account that owns
        // the identity.
        EXPECT_EQ(b.session->UserId(), bUser);
        EXPECT_FALSE(b.LoggedIn());
    }
}

TEST(ServerLoginHandler, KeepingThisAccountTakesTheIdentityOver) {
    GameServerTestRig rig;
    CloudTestDevice a(rig, "merge-a", 46);
    CloudTestDevice b(rig, "merge-b", 47);
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(a.Load());
    ASSERT_EQ(a.Save(), SaveOutcome::Saved);
    ASSERT_TRUE(a.LogInWithGoogle());
    ASSERT_TRUE(b.Start());
    ASSERT_TRUE(b.Load());
    // Only b earns gold, so a balance of 9 at the end can only be the data of b and not that of a.
    b.wallet->Earn(9);
    ASSERT_EQ(b.Save(), SaveOutcome::Saved);
    const std::string bUser = b.session->UserId();
    // Local is meant from the side of the device that is logging in, here b.
    b.mergeHandler.answer = Data::ConflictResolutionType::Local;

    EXPECT_TRUE(b.LogInWithGoogle());
    EXPECT_EQ(b.mergeHandler.merged, std::vector<Data::ConflictResolutionType>{Data::ConflictResolutionType::Local});
    EXPECT_EQ(b.session->UserId(), bUser);
    EXPECT_EQ(b.Login().CurrentLoginType(), LoginType::GooglePlay);
    // A new start and load check that the kept data is still there afterwards, not just in the
    // moment after the merge.
    ASSERT_TRUE(b.Start());
    ASSERT_TRUE(b.Load());
    EXPECT_EQ(b.wallet->gold, 9) << "this account's data survives";
}

TEST(SignInProviders, AnIdentityOfAnotherAccountAsksForAMerge) {
    struct Case {
        const char* name;
        // Builds the provider for a given session, so that one case can make the same kind for
        // both devices.
        std::function<std::unique_ptr<Online::ServerAuthProvider>(Online::ServerSession&)> make;
    };
    const Case cases[] = {
        {"Google Play Games",
         [](Online::ServerSession& s) { return std::make_unique<Online::GooglePlayAuthProvider>(s); }},
        {"Apple", [](Online::ServerSession& s) { return std::make_unique<Online::AppleAuthProvider>(s); }},
        {"Facebook", [](Online::ServerSession& s) { return std::make_unique<Online::FacebookAuthProvider>(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerTestRig rig;
        CloudTestDevice a(rig, "ident-a", 48);
        CloudTestDevice b(rig, "ident-b", 49);
        ASSERT_TRUE(a.Start());
        ASSERT_TRUE(b.Start());
        auto first = c.make(*a.session);
        first->Init();
        auto second = c.make(*b.session);
        second->Init();
        // The order matters: a must own the identity first, so that the link from b finds it
        // taken.
        auto linked = first->Link();
        EXPECT_EQ(Finish(rig, linked), Online::LinkResult::Success);
        auto taken = second->Link();
        EXPECT_EQ(Finish(rig, taken), Online::LinkResult::AnotherAccountAlreadyExists);
        auto other = second->Authenticate();
        const auto client = Finish(rig, other);
        ASSERT_NE(client, nullptr);
        // Authenticate gives a client for the account that owns the identity, so its user id is
        // that of a, although the provider was made with the session of b.
        EXPECT_EQ(client->UserId(), a.session->UserId());
        // The cast gives null for the other two providers, so only the Apple one is disposed,
        // while both sessions still exist.
        if (auto* apple = dynamic_cast<Online::AppleAuthProvider*>(second.get())) {
            apple->Dispose();
        }
        if (auto* apple = dynamic_cast<Online::AppleAuthProvider*>(first.get())) {
            apple->Dispose();
        }
    }
}

TEST(SignInProviders, GooglePlayGamesLinksWhateverTheSignInSaidUnlessCanceledOrFailed) {
    struct Case {
        const char* name;
        backends::SignInStatus status;
        Online::LinkResult result;
        bool linkSent;
    };
    // Canceled and Failed stop before a link is tried. NetworkError goes on to the link, which
    // then fails by itself, so the second and third rows give the same result and only the log
    // tells them apart.
    const Case cases[] = {
        {"canceled", backends::SignInStatus::Canceled, Online::LinkResult::Cancel, false},
        {"failed", backends::SignInStatus::Failed, Online::LinkResult::Fail, false},
        {"another answer", backends::SignInStatus::NetworkError, Online::LinkResult::Fail, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerTestRig rig;
        kit::LogCapture log;
        CloudTestDevice device(rig, "google", 50);
        backends::GooglePlayGamesConfig config;
        config.status = c.status;
        device.signIn->GooglePlayGames().Configure(config);
        ASSERT_TRUE(device.Start());
        auto link = device.session->GetProvider<Online::GooglePlayAuthProvider>()->Link();
        EXPECT_EQ(Finish(rig, link), c.result);
        EXPECT_EQ(log.Contains("Failed To link Google Play Games. -> "), c.linkSent);
    }
}

} // namespace
} // namespace Game::Test::ServerLoginHandler_test

namespace Game::Test::ServerLoginHandler_test {
namespace {

TEST(ServerLoginHandler, DeletesTheAccountOnceAndDoesNotMakeANewOne) {
    GameServerTestRig rig;
    kit::LogCapture log;
    CloudTestDevice device(rig, "delete", 51);
    ASSERT_TRUE(device.Start());
    // The first deletion has to fail and leave the account in place; otherwise the second one
    // would have nothing to delete.
    rig.Server().SetOffline(true);
    auto refused = device.Login().DeleteAccount();
    EXPECT_FALSE(Finish(rig, refused));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Error deleting account: "));
    rig.Server().SetOffline(false);

    auto deleted = device.Login().DeleteAccount();
    EXPECT_TRUE(Finish(rig, deleted));
    // Lets the rig run on after the deletion, so that a sign-in following it would have time to
    // show up in the checks below.
    rig.Step(300);
    EXPECT_FALSE(device.session->IsUserAuthenticated()) << "no new account under the old device id";
    // The stored login token must be gone too, or a later start could still find it.
    EXPECT_FALSE(device.keychain.Get(Online::ServerSession::LoginTokenKey).has_value());
}

} // namespace
} // namespace Game::Test::ServerLoginHandler_test
