/*
 * Runs ServerSession against a game server test rig: how the device id is made, checked and
 * replaced, and how the session signs in, waits out an offline server and replaces an expired
 * login. A Device stands for one install, and its preferences and keychain outlive the sessions
 * built on it, so a second session from the same Device acts as a later run. Sign-ins and calls
 * are waited for by pumping the rig until a condition holds.
 */
#include "game/online/server/ServerSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "game/online/server/MemoryPreferences.h"
#include "game/online/server/MemorySecureStorage.h"
#include "kit/core/Log.h"

namespace Game::Online::ServerSession_test {
namespace {

using backends::testing::GameServerTestRig;

// Sessions keep plain pointers to prefs and keychain, and the id maker captures this, so a Device
// must stay in place and be declared before the sessions made from it.
struct Device {
    MemoryPreferences prefs;
    MemorySecureStorage keychain;
    int idsMade = 0;

    std::unique_ptr<ServerSession> NewSession(GameServerTestRig& rig) {
        ServerSessionSettings settings;
        settings.baseUrls[ServerClientEnvironment::Prod] = rig.Server().BaseUrl();
        settings.deviceAuthRetrySeconds = 2.0;
        ServerDeviceServices device;
        device.preferences = &prefs;
        device.secureStorage = &keychain;
        device.dataFolder = rig.Folder() / "session";
        // Counted ids make the outcome predictable, and idsMade shows how often a new one was
        // asked for. "device-session-1" has 16 characters, so it passes the 10 to 128 rule.
        device.newDeviceId = [this] { return "device-session-" + std::to_string(++idsMade); };
        return std::make_unique<ServerSession>(settings, device);
    }
};

TEST(ServerSession, TheDeviceIdIsMadeOnceAndKept) {
    GameServerTestRig rig;
    Device device;
    // Copied into a string because DeviceId returns a reference and the temporary session is gone
    // at the end of the statement.
    const std::string first = device.NewSession(rig)->DeviceId();
    EXPECT_EQ(first, "device-session-1");
    EXPECT_EQ(device.prefs.GetString(ServerSession::DeviceIdKey), first);
    EXPECT_EQ(device.NewSession(rig)->DeviceId(), first);
    EXPECT_EQ(device.idsMade, 1);

    // Only the preferences are wiped; the counter stays at 1, so the next id made ends in 2.
    device.prefs.DeleteAll();
    EXPECT_EQ(device.NewSession(rig)->DeviceId(), "device-session-2") << "wiped preferences, new install";
}

TEST(ServerSession, ADeviceIdIsOnePlainPathComponentOfTheServersLength) {
    struct Case {
        std::string id;
        bool usable;
    };
    // Both ends of the length rule are covered: 128 characters pass and 129 fail, while
    // "short-id1" has 9, one too few. The other refused ids are long enough, so their characters
    // alone decide. The embedded null needs the explicit length of 13, or the string would end
    // after "nul".
    const Case cases[] = {
        {"5f0c2a1e-9b7d-4c3e-8a61-2d4f6b8e0c11", true},
        {"device-session-1", true},
        {"under_score_0", true},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"short-id1", false},
        {"../../escape-0001", false},
        {"x/../../outside-0001", false},
        {"..........", false},
        {"with space 0123", false},
        {"back\\slash-0123", false},
        {std::string("nul\0byte-0123", 13), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerSession::IsUsableDeviceId(c.id), c.usable) << c.id;
    }
}

TEST(ServerSession, AnUnusableDeviceIdIsRefusedWithoutShowingIt) {
    GameServerTestRig rig;
    Device device;
    // At 20 characters the length is fine; the dots and slashes are what get it refused.
    device.prefs.SetString(ServerSession::DeviceIdKey, "x/../../outside-0001");
    kit::LogCapture log;
    EXPECT_EQ(device.NewSession(rig)->DeviceId(), "device-session-1") << "taken as missing: nothing to recover here";
    EXPECT_EQ(device.prefs.GetString(ServerSession::DeviceIdKey), "device-session-1");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The device id in the preferences is not usable"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No device id could be recovered"));
    // Searches for the tail of the refused id, so that a line showing only part of it is caught
    // too, and for the id that replaced it.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("outside-0001"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("device-session-1"), std::string::npos) << entry.message;
    }
}

TEST(ServerSession, StartsSignedInAndReportsItOnce) {
    GameServerTestRig rig;
    Device device;
    auto session = device.NewSession(rig);
    int finished = 0;
    auto subscription = session->SubscribeInitFinished([&] { ++finished; });
    EXPECT_TRUE(session->UserId().empty());
    session->StartServer("publisher", {}, ServerClientEnvironment::Prod);
    ASSERT_TRUE(rig.PumpUntil([&] { return session->IsStarted(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(session->IsUserAuthenticated());
    EXPECT_FALSE(session->UserId().empty());
    EXPECT_EQ(device.keychain.Get(ServerSession::LoginUserKey), session->UserId());
    EXPECT_FALSE(device.prefs.HasKey(ServerSession::LoginTokenKey)) << "tokens stay out of the plain preferences";

    // The next run of this process takes the kept login without a call.
    auto again = device.NewSession(rig);
    again->StartServer("publisher", {}, ServerClientEnvironment::Prod);
    // Nothing is pumped after StartServer, so restoring a kept login has to finish inside that
    // call.
    EXPECT_TRUE(again->IsStarted());
    EXPECT_EQ(again->UserId(), session->UserId());
}

TEST(ServerSession, AnOfflineStartSignsInWhenTheServerComesBack) {
    GameServerTestRig rig;
    kit::LogCapture log;
    rig.Server().SetOffline(true);
    Device device;
    auto session = device.NewSession(rig);
    session->StartServer("publisher", {}, ServerClientEnvironment::Prod);
    rig.Step(600);
    EXPECT_FALSE(session->IsStarted());
    EXPECT_EQ(log.CountContaining("Game server sign-in failed"), 1u) << "said once, however often it is tried";

    rig.Server().SetOffline(false);
    ASSERT_TRUE(rig.PumpUntil([&] { return session->IsStarted(); }, 300)) << "tried again every 2 s";
    EXPECT_TRUE(session->IsUserAuthenticated());
}

TEST(ServerSession, ARefusedLoginIsReplacedByANewSignIn) {
    GameServerTestRig rig([](backends::GameServerSettings& s) { s.sessionLifetimeSeconds = 60; });
    Device device;
    auto session = device.NewSession(rig);
    session->StartServer("publisher", {}, ServerClientEnvironment::Prod);
    ASSERT_TRUE(rig.PumpUntil([&] { return session->IsStarted(); }));
    // A copy, since UserId returns a reference and the login behind it is about to be replaced.
    const std::string user = session->UserId();

    // The login lasts 60 s, so moving the clock 120 s past the start leaves it expired.
    rig.SetNow(GameServerTestRig::StartTime + 120);
    auto refused = session->GetAccount();
    ASSERT_TRUE(rig.PumpUntil([&] { return refused.IsCompleted(); }));
    // The refused call itself fails and is not repeated for the caller; only the login is
    // replaced, which the pumping below waits for.
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_FALSE(session->IsUserAuthenticated());

    ASSERT_TRUE(rig.PumpUntil([&] { return session->IsUserAuthenticated(); }, 300));
    EXPECT_EQ(session->UserId(), user) << "the same device account";
    auto account = session->GetAccount();
    ASSERT_TRUE(rig.PumpUntil([&] { return account.IsCompleted(); }));
    EXPECT_TRUE(account.IsCompletedSuccessfully());
}

} // namespace
} // namespace Game::Online::ServerSession_test
