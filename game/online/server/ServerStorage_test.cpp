/*
 * Runs ServerStorage against a test game server and checks what ends up in the server's objects,
 * the device files, the preferences and the log. Each test builds a StorageRig, whose Read and
 * Write start a storage task and pump the rig until it completes, so the test bodies read as
 * sequential steps. A second client on the same account writes directly to the server, past the
 * storage, to play another device. Cooldowns are crossed by adding seconds to the rig's manual
 * clock instead of waiting.
 */
#include "game/online/server/ServerStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/device/Files.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/server/Base64.h"
#include "game/online/server/MemoryPreferences.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"

namespace Game::Online::ServerStorage_test {
namespace {

using backends::testing::GameServerTestRig;

// One signed-in session with its storage, and a second session of the same
// account standing for another device's writes.
class StorageRig {
public:
    // ASSERT macros cannot be used in a constructor, so the outcome of the session start is kept
    // in `started` for a test to check. The storage is built after the start has been pumped, and
    // it holds a reference to the session.
    StorageRig() {
        ServerSessionSettings settings;
        settings.baseUrls[ServerClientEnvironment::Prod] = rig.Server().BaseUrl();
        ServerDeviceServices device;
        device.preferences = &prefs;
        device.secureStorage = &keychain;
        device.dataFolder = rig.Folder() / "device";
        device.time = &clock;
        // A fixed id makes the folder and preference names predictable: the tests spell out
        // "cloud_device-storage-0001" and the suffix "_device-storage-0001". The second client
        // signs in with the same id, which puts its reads and writes on the same player's data.
        device.newDeviceId = [] { return std::string("device-storage-0001"); };
        session = std::make_unique<ServerSession>(settings, device);
        session->StartServer("publisher", {}, ServerClientEnvironment::Prod);
        started = rig.PumpUntil([this] { return session->IsStarted(); });
        storage = std::make_unique<ServerStorage>(*session, nullptr);
        other = rig.NewClient();
        rig.Await<backends::AuthSession>(
            [this](auto done) { other->AuthenticateDevice("device-storage-0001", false, done); });
    }

    // Reads are forced by default, so the 15 s cooldown does not keep them from asking the server;
    // writes are not, so a test sees the cooldown unless it passes force.
    StorageResult Read(std::vector<StorageReadRequest> requests, bool force = true, MergeMode mode = MergeMode::None) {
        auto task = storage->Read(std::move(requests), force, mode, {});
        rig.PumpUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Takes `mode` before `localOnly`, the other way round from ServerStorage::Write. With
    // `localOnly` set, the device copy moves while the server hears nothing, which is how the
    // tests produce an unsynced change.
    StorageResult Write(std::vector<StorageWriteRequest> requests, bool force = false, MergeMode mode = MergeMode::None,
                        bool localOnly = false) {
        auto task = storage->Write(std::move(requests), force, localOnly, mode, {});
        rig.PumpUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Another device of the account writes, whatever version is there.
    void OtherWrites(const std::string& key, const std::string& value) {
        auto result = rig.Await<std::vector<backends::StorageObjectAck>>([&](auto done) {
            other->WriteStorageObjects({{"PlayerData", key, value, std::nullopt}}, done);
        });
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(result.Ok());
    }
    // A failed call and a missing object both come back as an empty list.
    std::vector<backends::StorageObject> ServerObjects(const std::string& key) {
        auto result = rig.Await<std::vector<backends::StorageObject>>([&](auto done) {
            other->ReadStorageObjects({{"PlayerData", key, ""}}, done);
        });
        return result.Ok() ? result.Value() : std::vector<backends::StorageObject>{};
    }
    std::string ServerValue(const std::string& key) {
        auto objects = ServerObjects(key);
        return objects.empty() ? std::string() : objects.front().value;
    }

    // Some tests put text on the server that is not whole JSON, such as the cut-off {"gold": of
    // the damaged copy, hence a rig that accepts any value.
    GameServerTestRig rig{&GameServerTestRig::AcceptAnyStorageValue};
    kit::LogCapture log;
    // Members are destroyed in reverse order, so the preferences, keychain and clock handed to the
    // session by pointer outlive it, and the storage goes before the session it refers to. Keep
    // this order when adding members.
    MemoryPreferences prefs;
    MemorySecureStorage keychain;
    Test::ManualClock clock;
    std::unique_ptr<ServerSession> session;
    std::unique_ptr<ServerStorage> storage;
    std::unique_ptr<backends::GameServerClient> other;
    bool started = false;
};

// Pins names and encodings that data already on devices depends on: a changed folder, file ending,
// encoding or preference key would leave earlier saves unfound.
TEST(ServerStorage, KeepsTheStoredFormats) {
    StorageRig s;
    ASSERT_TRUE(s.started);
    // As the checks below show, the first flag decides whether a key goes to the server at all,
    // and the last one whether its object is stored as PublicRead or OwnerRead.
    const auto result = s.Write({{"MetaData", true, "{\"rank\":2}", true},
                                 {"WalletData", true, "{\"gold\":5}", false},
                                 {"SettingsData", false, "{\"sound\":true}", false}});
    ASSERT_TRUE(result.IsWriteSuccess());
    EXPECT_TRUE(result.remote);

    const std::string folder = s.rig.Folder() / "device/cloud_device-storage-0001";
    EXPECT_EQ(engine::Files::ReadAllText(folder + "/WalletData.data"), Base64::Encode("{\"gold\":5}"));
    EXPECT_EQ(engine::Files::ReadAllText(folder + "/SettingsData.data"), Base64::Encode("{\"sound\":true}"));
    EXPECT_TRUE(s.log.Contains("Saved to local: WalletData"));

    const auto meta = s.ServerObjects("MetaData");
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta.front().permissionRead, backends::StoragePermissionRead::PublicRead);
    // The version kept on the device must be the one the server gave this write, since later reads
    // and writes are judged against it.
    EXPECT_EQ(s.prefs.GetString("cloud_version_MetaData_device-storage-0001"), meta.front().version);
    const auto wallet = s.ServerObjects("WalletData");
    ASSERT_EQ(wallet.size(), 1u);
    EXPECT_EQ(wallet.front().permissionRead, backends::StoragePermissionRead::OwnerRead);
    EXPECT_TRUE(s.ServerObjects("SettingsData").empty()) << "a device-only container never goes to the server";
    EXPECT_FALSE(s.prefs.HasKey("cloud_version_SettingsData_device-storage-0001"));
}

TEST(ServerStorage, AKeyGoesToTheServerAtMostOnceIn15Seconds) {
    struct Case {
        const char* name;
        int64_t later;
        bool force;
        bool remote;
    };
    // The limit is inclusive: 14 s after the first write the second stays on the device, at
    // exactly 15 s it is sent.
    const Case cases[] = {
        {"at once", 0, false, false},
        {"14 s later", 14, false, false},
        {"15 s later", 15, false, true},
        {"at once, forced", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageRig s;
        ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":1}", false}}).remote);
        s.clock.now += c.later;
        const auto second = s.Write({{"WalletData", true, "{\"gold\":2}", false}}, c.force);
        // Success does not mean the server has the value: a write held back by the cooldown still
        // succeeds on the device, and only `remote` tells the two apart.
        ASSERT_TRUE(second.IsWriteSuccess());
        EXPECT_EQ(second.remote, c.remote);
        EXPECT_EQ(s.ServerValue("WalletData"), c.remote ? "{\"gold\":2}" : "{\"gold\":1}");
    }
}

TEST(ServerStorage, OneKeyOutOfItsCooldownTakesEveryDirtyKeyAlong) {
    StorageRig s;
    ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":1}", false}}).remote);
    // The clock has not moved, so WalletData alone would be held back. ProgressData was never sent
    // and is free to go, and the batch it opens carries gold 2 as well.
    const auto both =
        s.Write({{"WalletData", true, "{\"gold\":2}", false}, {"ProgressData", true, "{\"level\":2}", false}});
    EXPECT_TRUE(both.remote);
    EXPECT_EQ(s.ServerValue("WalletData"), "{\"gold\":2}");
    EXPECT_EQ(s.ServerValue("ProgressData"), "{\"level\":2}");
}

TEST(ServerStorage, BatchesGoOneAtATime) {
    StorageRig s;
    std::vector<kit::Task<StorageResult>> writes;
    for (int gold = 1; gold <= 3; ++gold) {
        // All three are started before any is awaited, and forced so that the cooldown holds none
        // back. If they overlapped, the second would be sent with the version the first is about
        // to replace, and the server would refuse it.
        writes.push_back(s.storage->Write({{"WalletData", true, "{\"gold\":" + std::to_string(gold) + "}", false}},
                                          true, false, MergeMode::None, {}));
    }
    ASSERT_TRUE(s.rig.PumpUntil(
        [&] { return std::all_of(writes.begin(), writes.end(), [](const auto& w) { return w.IsCompleted(); }); }));
    for (const auto& write : writes) {
        EXPECT_TRUE(write.Result().remote) << "each sent with the version the one before got back";
    }
    EXPECT_FALSE(s.log.Contains("Version Mismatch!"));
    EXPECT_EQ(s.ServerValue("WalletData"), "{\"gold\":3}");
}

// Who moved since this device last synced decides; only both moving is the
// merge mode's business.
TEST(ServerStorage, AReadSettlesEachKeyByWhoMoved) {
    struct Case {
        const char* name;
        bool deviceMoves;
        const char* serverValue; // another device's write; null: none
        MergeMode mode;
        StorageResultKind kind;
        // Null where the read ends in a conflict; the value is then not checked.
        const char* answered; // the value the read gives for the key
    };
    // The synced base is gold 1, the device moves to 9 and the other device to 5. When both arrive
    // at 9 there is no conflict, because content is compared and not just versions. Remote still
    // answers 9 here, as no conflict was raised earlier against that server version.
    const Case cases[] = {
        {"nobody moved", false, nullptr, MergeMode::None, StorageResultKind::ReadSuccess, "{\"gold\":1}"},
        {"only this device", true, nullptr, MergeMode::None, StorageResultKind::ReadSuccess, "{\"gold\":9}"},
        {"only the server", false, "{\"gold\":5}", MergeMode::None, StorageResultKind::ReadSuccess, "{\"gold\":5}"},
        {"server to the same value", true, "{\"gold\":9}", MergeMode::None, StorageResultKind::ReadSuccess,
         "{\"gold\":9}"},
        {"both, no preference", true, "{\"gold\":5}", MergeMode::None, StorageResultKind::VersionMismatch, nullptr},
        {"both, keep local", true, "{\"gold\":5}", MergeMode::Local, StorageResultKind::ReadSuccess, "{\"gold\":9}"},
        {"both, keep remote unasked", true, "{\"gold\":5}", MergeMode::Remote, StorageResultKind::ReadSuccess,
         "{\"gold\":9}"},
        {"server emptied", true, "", MergeMode::Remote, StorageResultKind::ReadSuccess, "{\"gold\":9}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageRig s;
        ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":1}", false}}).remote);
        if (c.deviceMoves) {
            // Saved on the device only, so the copy differs from the base while the server still
            // holds gold 1.
            s.Write({{"WalletData", true, "{\"gold\":9}", false}}, false, MergeMode::None, true);
        }
        // Looks at the pointer, not the text: only null means that no other device wrote.
        if (c.serverValue) {
            s.OtherWrites("WalletData", c.serverValue);
        }
        const auto result = s.Read({{"WalletData", true}}, true, c.mode);
        EXPECT_EQ(result.kind, c.kind);
        if (c.answered) {
            ASSERT_EQ(result.objects.size(), 1u);
            EXPECT_EQ(result.objects.front().value.value_or(""), c.answered);
        }
    }
}

TEST(ServerStorage, KeepingTheDeviceCopyReplacesTheServerCopyAtTheNextWrite) {
    StorageRig s;
    ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":1}", false}}).remote);
    s.Write({{"WalletData", true, "{\"gold\":9}", false}}, false, MergeMode::None, true);
    s.OtherWrites("WalletData", "{\"gold\":5}");
    // Settles the conflict in the device's favour. The later write runs with MergeMode::None and
    // would otherwise report a mismatch against the server's gold 5.
    ASSERT_TRUE(s.Read({{"WalletData", true}}, true, MergeMode::Local).IsReadSuccess());
    // 20 s is past the 15 s cooldown that the first write started, so the next write needs no
    // force.
    s.clock.now += 20;
    const auto written = s.Write({{"WalletData", true, "{\"gold\":9}", false}});
    EXPECT_TRUE(written.remote);
    EXPECT_EQ(s.ServerValue("WalletData"), "{\"gold\":9}");
}

TEST(ServerStorage, ADeviceCopyLostWhileTheServerHasItIsRefilled) {
    StorageRig s;
    ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":4}", false}}).remote);
    const std::string path = s.rig.Folder() / "device/cloud_device-storage-0001/WalletData.data";
    // Removes the file behind the storage's back; the sync record still says that the key was
    // synced. That is why the offline read answers "unreadable" and not "no value", which would
    // invite the game to save defaults over gold 4.
    ASSERT_TRUE(engine::Files::DeleteFile(path));

    s.rig.Server().SetOffline(true);
    const auto offline = s.Read({{"WalletData", true}});
    ASSERT_EQ(offline.objects.size(), 1u);
    EXPECT_TRUE(offline.objects.front().unreadable) << "the server holds a copy it could not be asked for";

    s.rig.Server().SetOffline(false);
    const auto online = s.Read({{"WalletData", true}});
    ASSERT_EQ(online.objects.size(), 1u);
    EXPECT_EQ(online.objects.front().value.value_or(""), "{\"gold\":4}");
    // The refill has to reach the file too, not only the answer, or the next offline read would
    // find the copy missing again.
    EXPECT_EQ(engine::Files::ReadAllText(path), Base64::Encode("{\"gold\":4}"));
}

TEST(ServerStorage, ADamagedServerCopyIsReplacedByTheDevicesCopy) {
    StorageRig s;
    ASSERT_TRUE(s.Write({{"WalletData", true, "{\"gold\":4}", false}}).remote);
    // JSON cut off after the colon. The device has not moved since its sync, so an intact newer
    // server copy would have been taken; a damaged one leaves gold 4 standing.
    s.OtherWrites("WalletData", "{\"gold\":");
    const auto read = s.Read({{"WalletData", true}});
    EXPECT_EQ(read.objects.front().value.value_or(""), "{\"gold\":4}");
    EXPECT_TRUE(s.log.Contains(kit::LogLevel::Error, "The server copy of WalletData is damaged"));
    s.clock.now += 20;
    // The value equals what the device last synced, yet it must be sent, because the server still
    // holds the damaged text.
    EXPECT_TRUE(s.Write({{"WalletData", true, "{\"gold\":4}", false}}).remote);
    EXPECT_EQ(s.ServerValue("WalletData"), "{\"gold\":4}");
}

TEST(ServerStorage, ReadsAnotherClientsObjectWithoutTouchingTheDeviceCopy) {
    StorageRig s;
    s.OtherWrites("MetaData", "{\"rank\":7}");
    auto task = s.storage->ReadCloud("MetaData", s.other.get());
    ASSERT_TRUE(s.rig.PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result().value_or(""), "{\"rank\":7}");
    // A null client means the session's own, and a key the server does not hold gives an empty
    // optional.
    auto missing = s.storage->ReadCloud("Nothing", nullptr);
    ASSERT_TRUE(s.rig.PumpUntil([&] { return missing.IsCompleted(); }));
    EXPECT_FALSE(missing.Result().has_value());
    // Nothing was written through the storage in this test, so a folder here could only come from
    // ReadCloud or from setting up the storage.
    EXPECT_FALSE(engine::Files::DirectoryExists(s.rig.Folder() / "device/cloud_device-storage-0001"));
}

} // namespace
} // namespace Game::Online::ServerStorage_test
