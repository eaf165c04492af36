/*
 * Runs the e-mail provider against the test server, first through the life of one address on one
 * device, then with two devices claiming the same address. The providers are constructed directly
 * on a session instead of being fetched from it. Each step depends on the server state left by the
 * one before, so their order within a test matters.
 */
#include "game/online/login/EmailPasswordAuthProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/gameserver/GameServerClient.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"

namespace Game::Test::EmailPasswordAuthProvider_test {
namespace {

using backends::testing::GameServerTestRig;

// Also the text searched for in the log, so it must be a phrase that no ordinary message would
// contain.
constexpr const char* Password = "to the lighthouse";

// Against the loopback server's e-mail accounts: link, sign in as the owner
// of the address (the merge path), unlink.
TEST(EmailPasswordAuthProvider, LinksSignsInAndUnlinksAnEmailAccount) {
    GameServerTestRig rig;
    kit::LogCapture log;
    CloudTestDevice device(rig, "email", 41);
    ASSERT_TRUE(device.Start());
    Online::EmailPasswordAuthProvider provider(*device.session);
    provider.SetEmailAndPassword("keeper@example.org", Password);

    auto link = provider.Link();
    ASSERT_EQ(Finish(rig, link), Online::LinkResult::Success);
    EXPECT_TRUE(provider.IsLinked());
    EXPECT_TRUE(log.Contains("Succesfully linked with email/password!"));

    auto signIn = provider.Authenticate();
    const std::shared_ptr<backends::GameServerClient> client = Finish(rig, signIn);
    ASSERT_NE(client, nullptr);
    // Equal user ids show that Link attached the address to the account the device was already on,
    // rather than to a new one.
    EXPECT_EQ(client->UserId(), device.session->UserId()) << "the account that owns the address";

    auto unlink = provider.Unlink();
    EXPECT_TRUE(Finish(rig, unlink));
    EXPECT_FALSE(provider.IsLinked());
    EXPECT_TRUE(log.Contains("Email unlinked"));

    // The provider still holds the address and password, so the refusal has to come from the
    // server.
    auto afterUnlink = provider.Authenticate();
    EXPECT_EQ(Finish(rig, afterUnlink), nullptr) << "no account has the address any more";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Failed to create session with email/password.\n"));
    // Runs last, so that the messages of the failed sign-in are searched along with those of the
    // successful steps.
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(Password), std::string::npos) << "the password reached the log";
    }
}

TEST(EmailPasswordAuthProvider, AnAddressOfAnotherAccountIsAMergeAndAWrongPasswordFails) {
    GameServerTestRig rig;
    // Two devices with different identities on one rig give two accounts on the same server.
    CloudTestDevice first(rig, "email-a", 42);
    ASSERT_TRUE(first.Start());
    Online::EmailPasswordAuthProvider owner(*first.session);
    owner.SetEmailAndPassword("harbour@example.org", Password);
    auto ownerLink = owner.Link();
    ASSERT_EQ(Finish(rig, ownerLink), Online::LinkResult::Success);

    CloudTestDevice second(rig, "email-b", 43);
    ASSERT_TRUE(second.Start());
    Online::EmailPasswordAuthProvider other(*second.session);
    // Address and password both match the first device's, so ownership of the address is the only
    // reason left to refuse the link.
    other.SetEmailAndPassword("harbour@example.org", Password);
    kit::LogCapture log;
    auto taken = other.Link();
    EXPECT_EQ(Finish(rig, taken), Online::LinkResult::AnotherAccountAlreadyExists);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "MERGE Accounts!"));
    // The refused link does not stop the sign-in: Authenticate opens the first device's account,
    // which is what a merge needs as its other side.
    auto asOwner = other.Authenticate();
    const auto client = Finish(rig, asOwner);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->UserId(), first.session->UserId());

    // The address is still registered here, so only the password can make this attempt fail.
    other.SetEmailAndPassword("harbour@example.org", "not the right one");
    auto wrong = other.Authenticate();
    EXPECT_EQ(Finish(rig, wrong), nullptr);

    // Empty credentials are turned down by the provider's own check, which is why the expected
    // message is its own and not the server's.
    other.SetEmailAndPassword("", "");
    auto unset = other.Link();
    EXPECT_EQ(Finish(rig, unset), Online::LinkResult::Fail);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Email and password wasn't set correctly!"));
}

} // namespace
} // namespace Game::Test::EmailPasswordAuthProvider_test
