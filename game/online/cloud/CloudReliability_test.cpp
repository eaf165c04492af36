// Two devices of one player against the loopback game server, with the
// server's faults scripted: each case ends by saying what the player keeps.
// Every wait is bounded by a frame count; nothing sleeps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerFaults.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/device/Files.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"

namespace Game::Test {
namespace {

using backends::FaultKind;
using backends::testing::GameServerTestRig;

// The server, two devices and the log of everything they did.
class TwoDevices {
public:
    TwoDevices() = default;
    ~TwoDevices() { ExpectNoSecretInTheLog(); }

    // Device A has progress on the server and Google linked; device B then
    // signed in with the same Google identity, kept A's account, and loaded it.
    void Link() {
        ASSERT_TRUE(rig.Started());
        ASSERT_TRUE(a.Start());
        ASSERT_TRUE(a.Load());
        a.wallet->Earn(100);
        a.progress->level = 3;
        a.meta->level = 3;
        ASSERT_EQ(a.Save(), SaveOutcome::Saved);
        ASSERT_TRUE(a.LogInWithGoogle());

        ASSERT_TRUE(b.Start());
        ASSERT_TRUE(b.Load());
        ASSERT_EQ(b.Save(), SaveOutcome::Saved);
        b.mergeHandler.answer = Data::ConflictResolutionType::Remote;
        ASSERT_TRUE(b.LogInWithGoogle());
        ASSERT_EQ(b.mergeHandler.merged,
                  std::vector<Data::ConflictResolutionType>{Data::ConflictResolutionType::Remote});
        ASSERT_EQ(b.session->UserId(), a.session->UserId());
        // The login flow starts the game again after a merge.
        ASSERT_TRUE(b.Start());
        ASSERT_TRUE(b.Load());
        ASSERT_TRUE(b.LoggedIn());
        ASSERT_EQ(b.wallet->gold, 100);
        ASSERT_EQ(b.progress->level, 3);
        Later();
    }

    // Both clocks move past the 15 s between server writes of a key.
    void Later() {
        a.clock.now += 20;
        b.clock.now += 20;
    }

    // A new process: the login kept in the keychain is gone.
    static void NewProcess(CloudTestDevice& device) {
        device.keychain.Delete(Online::ServerSession::LoginTokenKey);
        device.keychain.Delete(Online::ServerSession::LoginUserKey);
    }

    bool WaitSignedIn(CloudTestDevice& device) {
        return rig.PumpUntil([&] { return device.session->IsUserAuthenticated(); }, 300);
    }

    // The account's object as the server holds it.
    std::string ServerValue(CloudTestDevice& device, const std::string& key) {
        auto result = rig.Await<std::vector<backends::StorageObject>>([&](auto done) {
            device.session->Client().ReadStorageObjects({{"PlayerData", key, ""}}, done);
        });
        if (!result.Ok() || result.Value().empty()) {
            return {};
        }
        return result.Value().front().value;
    }

    static void Damage(CloudTestDevice& device, const std::string& key, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAllText(device.CopyFolder() + "/" + key + ".data", text));
    }

    void ExpectNoSecretInTheLog() {
        std::vector<std::string> secrets = {GameServerTestRig::Secret};
        for (CloudTestDevice* device : {&a, &b}) {
            if (auto token = device->keychain.Get(Online::ServerSession::LoginTokenKey)) {
                secrets.push_back(*token);
            }
            const std::string idToken = device->signIn->GooglePlayGames().GetIdToken();
            if (!idToken.empty()) {
                secrets.push_back(idToken);
            }
        }
        for (const auto& entry : log.Entries()) {
            for (const auto& secret : secrets) {
                EXPECT_EQ(entry.message.find(secret), std::string::npos) << "logged: " << entry.message;
            }
        }
    }

    GameServerTestRig rig;
    kit::LogCapture log;
    CloudTestDevice a{rig, "device-a", 1};
    CloudTestDevice b{rig, "device-b", 2};
};

TEST(CloudReliability, OfflineStartPlaysOnTheDeviceCopyAndUploadsWhenTheServerReturns) {
    TwoDevices p;
    p.Link();
    p.a.Stop();
    TwoDevices::NewProcess(p.a);
    p.rig.Server().SetOffline(true);

    const int64_t before = p.rig.Engine().GetTime().frameCount;
    ASSERT_TRUE(p.a.Start());
    const int64_t waited = p.rig.Engine().GetTime().frameCount - before;
    EXPECT_GE(waited, 295) << "the cloud save gives the server 5 s";
    EXPECT_LE(waited, 320);
    EXPECT_FALSE(p.a.session->IsUserAuthenticated());
    ASSERT_TRUE(p.a.Load());
    EXPECT_EQ(p.a.wallet->gold, 100) << "loaded from the device copy";

    p.a.wallet->Earn(25);
    EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved);
    EXPECT_TRUE(p.a.wallet->IsDirty());
    EXPECT_EQ(p.a.Data().UnsentProgress(), (std::vector<std::string>{"WalletData"}));

    p.rig.Server().SetOffline(false);
    ASSERT_TRUE(p.WaitSignedIn(p.a)) << "the session signs the device in again by itself";
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
    EXPECT_TRUE(p.a.Data().UnsentProgress().empty());

    ASSERT_TRUE(p.b.Start());
    ASSERT_TRUE(p.b.Load());
    // The player keeps the 25 gold earned offline, on both devices.
    EXPECT_EQ(p.b.wallet->gold, 125);
}

TEST(CloudReliability, ASaveThatTimedOutBeforeTheServerAppliedItIsSentAgain) {
    TwoDevices p;
    p.Link();
    p.rig.Server().Faults().Add({FaultKind::DropBeforeApply, "PUT /v2/storage"});
    p.a.wallet->Earn(10);
    EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved) << "5 s without an answer";
    EXPECT_TRUE(p.a.wallet->IsDirty());
    p.rig.Server().Faults().Clear();

    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
    ASSERT_TRUE(p.b.Start());
    ASSERT_TRUE(p.b.Load());
    // The player keeps the 10 gold: the next save sent them.
    EXPECT_EQ(p.b.wallet->gold, 110);
}

TEST(CloudReliability, ASaveThatTimedOutAfterTheServerAppliedItIsNotAConflict) {
    struct Case {
        const char* name;
        int64_t earnedSince;
        bool restartFirst;
    };
    const Case cases[] = {
        {"nothing changed since", 0, false},
        {"more earned since", 5, false},
        {"the game started again since", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoDevices p;
        p.Link();
        p.rig.Server().Faults().Add({FaultKind::HoldAfterApply, "PUT /v2/storage"});
        p.a.wallet->Earn(10);
        EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved) << "no answer within 5 s";
        p.rig.Server().Faults().Clear();
        if (c.restartFirst) {
            ASSERT_TRUE(p.a.Start());
            ASSERT_TRUE(p.a.Load());
            EXPECT_EQ(p.a.wallet->gold, 110);
        }
        p.a.wallet->Earn(c.earnedSince);

        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved) << "the server's copy is recognised as this device's own";
        ASSERT_TRUE(p.b.Start());
        ASSERT_TRUE(p.b.Load());
        // The player keeps every coin, and was never asked to choose.
        EXPECT_EQ(p.b.wallet->gold, 110 + c.earnedSince);
    }
}

TEST(CloudReliability, ADamagedDeviceCopyIsNeverTakenForAGoodOne) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "%%%%"},
        {"cut short", Online::Base64::Encode("{\"gold\":10").substr(0, 8)},
        {"Base64 of broken JSON", Online::Base64::Encode("{\"gold\":")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoDevices p;
        p.Link();

        // Online: the server's copy replaces it.
        p.a.Stop();
        TwoDevices::Damage(p.a, "WalletData", c.text);
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(p.a.wallet->gold, 100);
        EXPECT_TRUE(engine::Files::Exists(p.a.CopyFolder() + "/WalletData.data.damaged")) << "kept aside";

        // Offline: the container starts empty and is kept out of saves, so
        // the good server copy survives the run.
        p.a.Stop();
        TwoDevices::NewProcess(p.a);
        TwoDevices::Damage(p.a, "WalletData", c.text);
        p.rig.Server().SetOffline(true);
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(p.a.wallet->gold, 0);
        EXPECT_TRUE(p.a.Data().KeptOutOfSaves().contains("WalletData"));
        p.a.wallet->Earn(7);
        EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved);
        p.rig.Server().SetOffline(false);
        ASSERT_TRUE(p.WaitSignedIn(p.a));
        p.Later();
        p.a.Save();
        EXPECT_EQ(p.ServerValue(p.a, "WalletData"), "{\"gold\":100}");

        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        // The player keeps the 100 gold (the 7 earned on a wallet that never
        // loaded are not worth the 100).
        EXPECT_EQ(p.a.wallet->gold, 100);
    }
}

TEST(CloudReliability, AStaleVersionTakesTheOtherDevicesProgressWhenThisOneHasNone) {
    TwoDevices p;
    p.Link();
    p.b.progress->level = 5;
    p.b.progress->missions = {"m1", "m2"};
    ASSERT_EQ(p.b.Save(), SaveOutcome::Saved);

    // A still runs on level 3 and changed nothing; its save meets B's newer
    // progress on the server.
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
    EXPECT_EQ(p.a.progress->level, 5) << "taken into the running game";
    EXPECT_EQ(p.a.progress->missions, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(p.ServerValue(p.a, "ProgressTestData"), "{\"level\":5,\"missions\":[\"m1\",\"m2\"]}");
    // The player keeps level 5 on both devices, without a question.
}

TEST(CloudReliability, BothDevicesMovedIsAConflictThatEitherChoiceEnds) {
    struct Case {
        const char* name;
        bool keepThisDevice;
        int64_t kept;
    };
    const Case cases[] = {{"keep this device", true, 130}, {"keep the server", false, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoDevices p;
        p.Link();
        p.b.wallet->Earn(70);
        ASSERT_EQ(p.b.Save(), SaveOutcome::Saved);
        p.a.wallet->Earn(30);
        p.Later();
        ASSERT_EQ(p.a.Save(), SaveOutcome::Conflict);
        EXPECT_TRUE(p.a.wallet->IsDirty());

        if (c.keepThisDevice) {
            EXPECT_EQ(p.a.ChooseLocal(), SaveOutcome::Saved);
        } else {
            ASSERT_TRUE(p.a.ChooseRemote());
        }
        EXPECT_EQ(p.a.wallet->gold, c.kept);
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved) << "the choice ended the conflict";

        ASSERT_TRUE(p.b.Start());
        ASSERT_TRUE(p.b.Load());
        p.Later();
        EXPECT_EQ(p.b.Save(), SaveOutcome::Saved);
        // The player keeps the side they chose, on both devices.
        EXPECT_EQ(p.b.wallet->gold, c.kept);
    }
}

TEST(CloudReliability, UnsentProgressAtStartIsNotReplacedWithoutAsking) {
    TwoDevices p;
    p.Link();
    // A plays offline and quits; B plays online meanwhile.
    p.a.Stop();
    TwoDevices::NewProcess(p.a);
    p.rig.Server().SetOffline(true);
    ASSERT_TRUE(p.a.Start());
    ASSERT_TRUE(p.a.Load());
    p.a.wallet->Earn(30);
    EXPECT_EQ(p.a.Save(true), SaveOutcome::NotSaved);
    p.a.Stop();
    p.rig.Server().SetOffline(false);
    p.b.wallet->Earn(70);
    ASSERT_EQ(p.b.Save(), SaveOutcome::Saved);

    // A starts online: its unsent 30 are kept, and the next save asks.
    ASSERT_TRUE(p.a.Start());
    ASSERT_TRUE(p.a.Load());
    EXPECT_EQ(p.a.wallet->gold, 130);
    EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning, "The server copy of WalletData changed"));
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Conflict);
    ASSERT_TRUE(p.a.ChooseRemote());
    // The player chose, and keeps the server's 170.
    EXPECT_EQ(p.a.wallet->gold, 170);
}

TEST(CloudReliability, WipingTheDeviceCopySaysWhatHadNotReachedTheServer) {
    TwoDevices p;
    p.Link();
    p.rig.Server().SetOffline(true);
    p.a.wallet->Earn(5);
    EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved);
    ASSERT_EQ(p.a.Data().UnsentProgress(), (std::vector<std::string>{"WalletData"}));
    p.a.Data().DeleteLocalData();
    EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning,
                               "Deleting the device copy while these never reached the server: WalletData"));
    EXPECT_FALSE(engine::Files::DirectoryExists(p.a.CopyFolder()));
    p.rig.Server().SetOffline(false);
}

} // namespace
} // namespace Game::Test
