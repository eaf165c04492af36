// Two devices of one player against the loopback game server, with the
// server's faults scripted: each case ends by saying what the player keeps.
// Every wait is bounded by a frame count; nothing sleeps.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerFaults.h"
#include "backends/gameserver/SqliteDatabase.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/device/Files.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"

namespace Game::Test::CloudReliability_test {
namespace {

using backends::FaultKind;
using backends::testing::GameServerTestRig;

// The account's object as the server holds it.
std::string ServerValueOf(GameServerTestRig& rig, CloudTestDevice& device, const std::string& key) {
    auto result = rig.Await<std::vector<backends::StorageObject>>([&](auto done) {
        device.session->Client().ReadStorageObjects({{"PlayerData", key, ""}}, done);
    });
    if (!result.Ok() || result.Value().empty()) {
        return {};
    }
    return result.Value().front().value;
}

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
        return ServerValueOf(rig, device, key);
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
            // The device id signs the device in; neither it nor the account
            // is named in a log line.
            secrets.push_back(device->DeviceId());
            if (device->session && !device->session->UserId().empty()) {
                secrets.push_back(device->session->UserId());
            }
            const std::string idToken = device->signIn->GooglePlayGames().GetIdToken();
            if (!idToken.empty()) {
                secrets.push_back(idToken);
            }
        }
        for (const auto& entry : log.Entries()) {
            for (const auto& secret : secrets) {
                if (!secret.empty()) {
                    EXPECT_EQ(entry.message.find(secret), std::string::npos) << "logged: " << entry.message;
                }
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

// Players who never signed in with a provider: each install on the anonymous
// account of its device id, its preferences in "prefs.json" of its own data
// folder, as the game keeps them. Saves use keep-local (no conflict question).
class AnonymousPlayer {
public:
    AnonymousPlayer() = default;
    ~AnonymousPlayer() { ExpectNoIdInTheLog(); }

    // A first run that earns `gold` and saves it to the server.
    void Play(CloudTestDevice& device, int64_t gold) {
        ASSERT_TRUE(device.Start());
        ASSERT_TRUE(device.Load());
        ASSERT_FALSE(device.LoggedIn());
        device.wallet->Earn(gold);
        ASSERT_EQ(device.Save(), SaveOutcome::Saved);
    }

    void Later() {
        a.clock.now += 20;
        b.clock.now += 20;
    }

    // The whole data folder, as a backup, a restore or a copy to another
    // device takes it.
    static void CopyDataFolder(const std::string& from, const std::string& to) {
        std::filesystem::remove_all(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }

    std::string ServerValue(CloudTestDevice& device, const std::string& key) {
        return ServerValueOf(rig, device, key);
    }

    static std::string Gold(int64_t gold) { return "{\"gold\":" + std::to_string(gold) + "}"; }

    std::string ServerLine(const std::string& text) {
        for (const std::string& line : rig.ServerLog()) {
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        return {};
    }

    void ExpectNoIdInTheLog() {
        std::vector<std::string> ids = seenIds;
        for (CloudTestDevice* device : {&a, &b}) {
            ids.push_back(device->DeviceId());
            if (device->session) {
                ids.push_back(device->session->UserId());
            }
        }
        for (const auto& entry : log.Entries()) {
            for (const auto& id : ids) {
                if (!id.empty()) {
                    EXPECT_EQ(entry.message.find(id), std::string::npos) << "logged: " << entry.message;
                }
            }
        }
    }

    GameServerTestRig rig{[](backends::GameServerSettings& s) { s.setAsideDamagedDatabase = true; }};
    kit::LogCapture log;
    CloudTestDevice a{rig, "device-a", 1, DevicePreferences::File};
    CloudTestDevice b{rig, "device-b", 2, DevicePreferences::File};
    // Ids of earlier runs that must not show either.
    std::vector<std::string> seenIds;
};

TEST(CloudReliability, ARestoredOlderDataFolderDoesNotOverwriteTheServersNewerProgress) {
    struct Case {
        const char* name;
        int64_t unsentInTheBackup;
        int64_t kept;
    };
    const Case cases[] = {
        // Nothing in the old copy is new: the server's progress is taken.
        {"the backup held nothing unsent", 0, 150},
        // Both moved: keep-local stands, and the log says what it replaced.
        {"the backup held progress never sent", 20, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        p.Play(p.a, 100);
        if (c.unsentInTheBackup > 0) {
            p.a.wallet->Earn(c.unsentInTheBackup);
            ASSERT_EQ(p.a.Save(true), SaveOutcome::NotSaved) << "the game lost focus";
        }
        p.a.Stop();
        TwoDevices::NewProcess(p.a);
        const std::string backup = p.rig.Folder() / "backup";
        AnonymousPlayer::CopyDataFolder(p.a.Folder(), backup);

        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        p.a.wallet->Earn(50);
        p.Later();
        ASSERT_EQ(p.a.Save(), SaveOutcome::Saved);
        p.a.Stop();
        TwoDevices::NewProcess(p.a);

        AnonymousPlayer::CopyDataFolder(backup, p.a.Folder());
        p.log.Clear();
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(p.a.wallet->gold, c.kept);
        if (c.unsentInTheBackup == 0) {
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Info,
                                       "WalletData: the server copy is newer and this device's did not change since "
                                       "it last synced; took the server's"));
        } else {
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning, "The server copy of WalletData (version "));
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning,
                                       "changed while this device's copy changed too; this device's copy is kept "
                                       "and replaces it"));
        }
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
        // The player keeps 150 when the backup had nothing new; 120 (the
        // backup's unsent 20 over its 100) when both moved.
        EXPECT_EQ(p.ServerValue(p.a, "WalletData"), AnonymousPlayer::Gold(c.kept));
    }
}

TEST(CloudReliability, TwoDevicesOfOneAnonymousAccountTakeEachOthersProgressInTurn) {
    AnonymousPlayer p;
    p.Play(p.a, 100);
    const std::string account = p.a.session->UserId();
    p.a.Stop();
    TwoDevices::NewProcess(p.a);
    // The player moves the data folder to a second device: same device id,
    // same anonymous account.
    AnonymousPlayer::CopyDataFolder(p.a.Folder(), p.b.Folder());

    ASSERT_TRUE(p.b.Start());
    ASSERT_TRUE(p.b.Load());
    EXPECT_EQ(p.b.session->UserId(), account);
    EXPECT_EQ(p.b.wallet->gold, 100);
    p.b.wallet->Earn(30);
    ASSERT_EQ(p.b.Save(), SaveOutcome::Saved);
    p.b.Stop();
    TwoDevices::NewProcess(p.b);

    ASSERT_TRUE(p.a.Start());
    ASSERT_TRUE(p.a.Load());
    EXPECT_EQ(p.a.wallet->gold, 130) << "the first device's copy had not moved: the server's is taken";
    p.a.wallet->Earn(20);
    p.Later();
    ASSERT_EQ(p.a.Save(), SaveOutcome::Saved);
    p.a.Stop();
    TwoDevices::NewProcess(p.a);

    ASSERT_TRUE(p.b.Start());
    ASSERT_TRUE(p.b.Load());
    // The player keeps every coin earned on either device: 150 on both.
    EXPECT_EQ(p.b.wallet->gold, 150);
    EXPECT_EQ(p.ServerValue(p.b, "WalletData"), AnonymousPlayer::Gold(150));
    EXPECT_FALSE(p.log.Contains(kit::LogLevel::Warning, "changed too"));
}

TEST(CloudReliability, ADamagedOrMissingPreferencesFileKeepsTheDeviceOnItsAccount) {
    struct Case {
        const char* name;
        // The damaged file from the good one and the device id; none: the
        // file is gone.
        std::function<std::optional<std::string>(const std::string&, const std::string&)> damage;
        bool secondCopyFolder;
        const char* line;
        bool recovered;
        bool setAside = true;
    };
    const auto cutAfterTheId = [](const std::string& text, const std::string& id) {
        return text.substr(0, text.find(id, text.find(Online::ServerSession::DeviceIdKey)) + id.size() + 1);
    };
    const auto cutShort = [](const std::string& text, const std::string&) { return text.substr(0, 12); };
    const auto otherShapeWithTheId = [](const std::string&, const std::string& id) {
        return "{\"" + std::string(Online::ServerSession::DeviceIdKey) + "\": \"" + id + "\"}";
    };
    const auto otherShape = [](const std::string&, const std::string&) {
        return std::string(R"({"version": 1, "values": ["lost"]})");
    };
    const auto gone = [](const std::string&, const std::string&) { return std::optional<std::string>(); };
    const auto idOfAnotherKind = [](const std::string&, const std::string&) {
        return std::optional<std::string>(R"({"version": 1, "values": {"server_device_id": {"int": 1234567890}}})");
    };
    const Case cases[] = {
        {"cut short after the device id", cutAfterTheId, false, "recovered from the damaged preferences", true},
        {"gone", gone, false, "recovered from the device copy's folder", true, false},
        {"whole, the id a number", idOfAnotherKind, false, "recovered from the device copy's folder", true, false},
        {"gone, beside two device copies", gone, true, "holds 2 device copy folders", false, false},
        {"cut short before it", cutShort, false, "recovered from the device copy's folder", true},
        {"of another shape, naming the id", otherShapeWithTheId, false, "recovered from the damaged preferences", true},
        {"of another shape, without it", otherShape, false, "recovered from the device copy's folder", true},
        {"cut short, beside two device copies", cutShort, true, "No device id could be recovered", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        p.Play(p.a, 100);
        const std::string account = p.a.session->UserId();
        const std::string id = p.a.DeviceId();
        const std::string copy = p.a.CopyFolder();
        p.a.Stop();
        TwoDevices::NewProcess(p.a);
        const std::string good = engine::Files::ReadAllText(p.a.PrefsFile()).value_or("");
        ASSERT_NE(good.find(id), std::string::npos);
        if (const std::optional<std::string> damaged = c.damage(good, id)) {
            ASSERT_TRUE(engine::Files::WriteAllText(p.a.PrefsFile(), *damaged));
        } else {
            ASSERT_TRUE(engine::Files::DeleteFile(p.a.PrefsFile()));
        }
        if (c.secondCopyFolder) {
            ASSERT_TRUE(engine::Files::CreateDirectory(p.a.Folder() + "/cloud_device-9-0000-0000"));
        }

        p.log.Clear();
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(engine::Files::Exists(p.a.PrefsFile() + ".damaged"), c.setAside) << "set aside, not overwritten";
        EXPECT_TRUE(p.log.Contains(c.line));
        EXPECT_EQ(p.log.CountContaining("The device id was recovered"), c.recovered ? 1u : 0u) << "one warning";
        if (c.recovered) {
            // The player keeps the 100 and the account, and the next start
            // finds its preferences whole again.
            EXPECT_EQ(p.a.session->UserId(), account);
            EXPECT_EQ(p.a.wallet->gold, 100);
            p.Later();
            EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
            ASSERT_TRUE(p.a.Start());
            ASSERT_TRUE(p.a.Load());
            EXPECT_EQ(p.a.session->UserId(), account);
            EXPECT_EQ(p.a.wallet->gold, 100);
        } else {
            // Nothing tells which account was this device's: a new one, said
            // so; the old account and its device copy are left as they were.
            p.seenIds = {id, account};
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Error, "No device id could be recovered"));
            EXPECT_NE(p.a.session->UserId(), account);
            EXPECT_EQ(p.a.wallet->gold, 0);
            EXPECT_TRUE(engine::Files::Exists(copy + "/WalletData.data"));
        }
    }
}

TEST(CloudReliability, ADeviceIdThatLeavesTheDataFolderIsRefused) {
    struct Case {
        const char* name;
        bool playedBefore;
        int64_t kept;
    };
    const Case cases[] = {
        // The one device copy names the real id: the player keeps the 100.
        {"after earlier runs", true, 100},
        // Nothing to recover: a new install, which loses nothing.
        {"on a new install", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        std::string account;
        if (c.playedBefore) {
            p.Play(p.a, 100);
            account = p.a.session->UserId();
            p.a.Stop();
            TwoDevices::NewProcess(p.a);
        }
        ASSERT_TRUE(engine::Files::CreateDirectory(p.a.Folder()));
        // Kept in a well-formed file: only the id is wrong.
        p.a.Prefs().SetString(Online::ServerSession::DeviceIdKey, "x/../../outside-0001");
        p.a.Prefs().Save();

        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_TRUE(p.log.Contains(kit::LogLevel::Error, "The device id in the preferences is not usable"));
        EXPECT_TRUE(Online::ServerSession::IsUsableDeviceId(p.a.DeviceId()));
        EXPECT_EQ(p.a.wallet->gold, c.kept);
        if (c.playedBefore) {
            EXPECT_TRUE(
                p.log.Contains(kit::LogLevel::Warning, "The device id was recovered from the device copy's folder"));
            EXPECT_EQ(p.a.session->UserId(), account);
        } else {
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Error, "No device id could be recovered"));
        }
        p.a.wallet->Earn(1);
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
        p.a.Data().DeleteLocalData();
        EXPECT_FALSE(engine::Files::DirectoryExists(p.a.CopyFolder()));
        // Nothing was written outside the device's copy, nor deleted there.
        EXPECT_FALSE(std::filesystem::exists(p.rig.Folder() / "outside-0001"));
        EXPECT_FALSE(std::filesystem::exists(p.a.Folder() + "/cloud_x"));
        EXPECT_TRUE(engine::Files::Exists(p.a.PrefsFile()));
        EXPECT_TRUE(std::filesystem::exists(p.rig.Settings().databasePath));
        for (const auto& entry : p.log.Entries()) {
            EXPECT_EQ(entry.message.find("outside-0001"), std::string::npos) << entry.message;
        }
    }
}

// The page of the server's file that holds the root of its stored objects.
int64_t StoragePage(const std::string& database) {
    backends::SqliteDatabase db;
    db.Open(database);
    backends::SqliteStatement find(db, "SELECT rootpage FROM sqlite_master WHERE name = 'storage'");
    return find.Step() ? find.Int(0) : 0;
}

TEST(CloudReliability, ADamagedServerDatabaseIsKeptAsideAndTheDeviceCopyGoesUpAgain) {
    struct Case {
        const char* name;
        // The damaged file from the good one.
        std::function<std::string(const std::string& good, int64_t storagePage)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"not a database", [](const std::string&, int64_t) { return std::string(4096, '\x5a'); },
         "file is encrypted or is not a database"},
        {"an empty file", [](const std::string&, int64_t) { return std::string(); }, "the file is empty"},
        // Nothing the start itself reads: only the quick check finds it.
        {"damaged in the middle",
         [](const std::string& good, int64_t page) {
             std::string bytes = good;
             const size_t at = static_cast<size_t>(page - 1) * 4096;
             if (at + 4096 <= bytes.size()) {
                 bytes.replace(at, 4096, std::string(4096, '\x5a'));
             }
             return bytes;
         },
         "the quick check found "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        p.Play(p.a, 100);
        p.seenIds.push_back(p.a.session->UserId());
        p.a.Stop();
        std::string database;
        std::string bytes;
        ASSERT_TRUE(p.rig.Restart([&](const std::string& path) {
            database = path;
            const std::string good = engine::Files::ReadAllText(path).value_or("");
            bytes = c.damage(good, StoragePage(path));
            ASSERT_TRUE(engine::Files::WriteAllText(path, bytes));
        }));
        EXPECT_NE(p.ServerLine(std::string("is damaged (") + c.reason), "");
        EXPECT_NE(p.ServerLine("); it is kept as '" + database + ".damaged' and the server starts on a new, empty one"),
                  "");
        EXPECT_EQ(engine::Files::ReadAllText(database + ".damaged").value_or("<none>"), bytes);

        TwoDevices::NewProcess(p.a);
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(p.a.wallet->gold, 100) << "from the device copy";
        EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning,
                                   "The game server no longer holds this account's copy of WalletData"));
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
        EXPECT_TRUE(p.a.Data().UnsentProgress().empty());
        // The player keeps the 100, now on the new server too.
        EXPECT_EQ(p.ServerValue(p.a, "WalletData"), AnonymousPlayer::Gold(100));
    }
}

TEST(CloudReliability, ADatabaseFoundDamagedWhileServingIsKeptAsideAndTheDeviceCopyGoesUpAgain) {
    AnonymousPlayer p;
    p.Play(p.a, 100);
    p.seenIds.push_back(p.a.session->UserId());
    const std::string database = p.rig.Settings().databasePath;
    {
        // Something outside the server breaks its file under it: the stored
        // objects' table now points at a page the file does not have.
        backends::SqliteDatabase other;
        other.Open(database);
        other.Exec("PRAGMA writable_schema = ON");
        other.Exec("UPDATE sqlite_master SET rootpage = 99999 WHERE name = 'storage'");
        backends::SqliteStatement version(other, "PRAGMA schema_version");
        ASSERT_TRUE(version.Step());
        other.Exec("PRAGMA schema_version = " + std::to_string(version.Int(0) + 1));
    }
    p.a.wallet->Earn(5);
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved) << "the call that found it failed";
    EXPECT_NE(p.ServerLine("The game server database '" + database + "' turned out damaged while serving ("), "");
    EXPECT_NE(p.ServerLine("it is kept as '" + database + ".damaged' and the server goes on with a new, empty one"),
              "");
    EXPECT_TRUE(engine::Files::Exists(database + ".damaged"));

    // The device signs in again on the new file and sends its copy: the
    // server is not offline for good.
    bool saved = false;
    for (int attempt = 0; attempt < 5 && !saved; ++attempt) {
        p.rig.PumpUntil([&] { return p.a.session->IsUserAuthenticated(); }, 300);
        p.Later();
        saved = p.a.Save() == SaveOutcome::Saved;
    }
    ASSERT_TRUE(saved);
    p.seenIds.push_back(p.a.session->UserId());
    EXPECT_EQ(p.ServerValue(p.a, "WalletData"), AnonymousPlayer::Gold(105));
}

TEST(CloudReliability, AnEmptyDatabaseBesideItsJournalIsAFirstStartCutShortNotADamage) {
    AnonymousPlayer p;
    p.a.Stop();
    std::string database;
    ASSERT_TRUE(p.rig.Restart([&](const std::string& path) {
        database = path;
        for (const char* file : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path + file);
        }
        // The first start was killed inside its first transaction.
        ASSERT_TRUE(engine::Files::WriteAllText(path, ""));
        ASSERT_TRUE(engine::Files::WriteAllText(path + "-journal", std::string(512, '\0')));
    }));
    EXPECT_EQ(p.ServerLine("is damaged"), "");
    EXPECT_FALSE(engine::Files::Exists(database + ".damaged"));
    p.Play(p.a, 100);
    EXPECT_EQ(p.ServerValue(p.a, "WalletData"), AnonymousPlayer::Gold(100));
}

TEST(CloudReliability, ADeviceCopyThatCouldNotBeWrittenIsWrittenByTheNextSave) {
    AnonymousPlayer p;
    p.Play(p.a, 100);
    // Something takes the file's place, so the replace fails.
    const std::string file = p.a.CopyFolder() + "/WalletData.data";
    ASSERT_TRUE(engine::Files::DeleteFile(file));
    ASSERT_TRUE(engine::Files::CreateDirectory(file + "/in-the-way"));

    p.a.wallet->Earn(10);
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Saved) << "the server took it";
    EXPECT_TRUE(p.log.Contains(kit::LogLevel::Error,
                               "WalletData: the device copy could not be written; it stays marked for the next save"));
    EXPECT_TRUE(p.a.wallet->IsDirty());
    EXPECT_EQ(p.a.Data().UnsentProgress(), std::vector<std::string>{}) << "the server holds it";

    ASSERT_TRUE(engine::Files::DeleteDirectory(file));
    p.Later();
    EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
    EXPECT_FALSE(p.a.wallet->IsDirty());
    EXPECT_EQ(Online::Base64::Decode(engine::Files::ReadAllText(file).value_or("")), AnonymousPlayer::Gold(110));

    // Offline, the next start plays on the device copy: the player keeps 110.
    p.a.Stop();
    TwoDevices::NewProcess(p.a);
    p.rig.Server().SetOffline(true);
    ASSERT_TRUE(p.a.Start());
    ASSERT_TRUE(p.a.Load());
    EXPECT_EQ(p.a.wallet->gold, 110);
    p.rig.Server().SetOffline(false);
}

TEST(CloudReliability, ACopySentWhoseAnswerNeverCameIsNoChangeOnceTheServerMovedOn) {
    struct Case {
        const char* name;
        bool secondDevice;
    };
    const Case cases[] = {
        // The data folder is backed up right after a save whose answer never
        // came (the game was stopped), and put back later.
        {"a restored data folder", false},
        // The same folder copied to a second device (same device id).
        {"a second device", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        p.Play(p.a, 100);
        p.rig.Server().Faults().Add({FaultKind::HoldAfterApply, "PUT /v2/storage"});
        p.a.wallet->Earn(10);
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved) << "the server took the 110; its answer never came";
        p.rig.Server().Faults().Clear();
        p.a.Stop();
        TwoDevices::NewProcess(p.a);
        const std::string backup = p.rig.Folder() / "backup";
        AnonymousPlayer::CopyDataFolder(p.a.Folder(), backup);

        // The player goes on: 50 more, saved and answered.
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        ASSERT_EQ(p.a.wallet->gold, 110);
        p.a.wallet->Earn(50);
        p.Later();
        ASSERT_EQ(p.a.Save(), SaveOutcome::Saved);
        p.a.Stop();
        TwoDevices::NewProcess(p.a);

        CloudTestDevice& later = c.secondDevice ? p.b : p.a;
        AnonymousPlayer::CopyDataFolder(backup, later.Folder());
        p.log.Clear();
        ASSERT_TRUE(later.Start());
        ASSERT_TRUE(later.Load());
        EXPECT_EQ(later.wallet->gold, 160) << "the server's copy is taken";
        EXPECT_TRUE(p.log.Contains(kit::LogLevel::Info,
                                   "WalletData: this device's copy went to the server before and did not change "
                                   "since, and the server's has moved on from it; took the server's"));
        EXPECT_FALSE(p.log.Contains(kit::LogLevel::Warning, "changed too"));
        later.wallet->Earn(1);
        p.Later();
        EXPECT_EQ(later.Save(), SaveOutcome::Saved);
        // The player keeps every coin: 161, not the 111 of the old copy.
        EXPECT_EQ(p.ServerValue(later, "WalletData"), AnonymousPlayer::Gold(161));
    }
}

TEST(CloudReliability, ADeviceCopyThatCouldNotBeWrittenIsTakenFromTheServerAtTheNextStart) {
    struct Case {
        const char* name;
        bool offline;
        int64_t played;
    };
    const Case cases[] = {
        {"online: the server's copy", false, 110},
        // The older copy is played, but never saved over the server's.
        {"offline: the older copy, kept out of saves", true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnonymousPlayer p;
        p.Play(p.a, 100);
        // The disk refuses the wallet's file at the next save (full, say):
        // the old file stays as it was.
        const std::string file = p.a.CopyFolder() + "/WalletData.data";
        const std::string blocker = engine::Files::TemporaryPathOf(file);
        ASSERT_TRUE(engine::Files::CreateDirectory(blocker + "/in-the-way"));
        p.a.wallet->Earn(10);
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved) << "the server took it";
        p.a.Stop();
        TwoDevices::NewProcess(p.a);
        ASSERT_TRUE(engine::Files::DeleteDirectory(blocker));
        EXPECT_EQ(Online::Base64::Decode(engine::Files::ReadAllText(file).value_or("")), AnonymousPlayer::Gold(100));

        p.rig.Server().SetOffline(c.offline);
        p.log.Clear();
        ASSERT_TRUE(p.a.Start());
        ASSERT_TRUE(p.a.Load());
        EXPECT_EQ(p.a.wallet->gold, c.played);
        if (c.offline) {
            EXPECT_TRUE(p.a.Data().KeptOutOfSaves().contains("WalletData"));
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Error, "WalletData: its device copy is older than its last save"));
            p.a.wallet->Earn(3);
            EXPECT_EQ(p.a.Save(), SaveOutcome::NotSaved);
            p.a.Stop();
            TwoDevices::NewProcess(p.a);
            p.rig.Server().SetOffline(false);
            ASSERT_TRUE(p.a.Start());
            ASSERT_TRUE(p.a.Load());
        } else {
            EXPECT_TRUE(p.log.Contains(kit::LogLevel::Warning,
                                       "WalletData: this device's copy could not be written at its last save; took "
                                       "the server's"));
        }
        // The player keeps the 110 on both sides; the device's file is whole again.
        EXPECT_EQ(p.a.wallet->gold, 110);
        EXPECT_EQ(Online::Base64::Decode(engine::Files::ReadAllText(file).value_or("")), AnonymousPlayer::Gold(110));
        p.Later();
        EXPECT_EQ(p.a.Save(), SaveOutcome::Saved);
        EXPECT_EQ(p.ServerValue(p.a, "WalletData"), AnonymousPlayer::Gold(110));
    }
}

} // namespace
} // namespace Game::Test::CloudReliability_test
