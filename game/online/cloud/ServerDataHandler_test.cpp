/*
 * Runs container loads and saves against the loopback game server and checks both ends, the
 * containers in memory and the objects the server holds. The first test uses a bare handler; the
 * others need CloudTestDevice::Start to succeed first. Where the server's side matters, a second
 * client signs in with the same device id, so it works on the same player's storage.
 */
#include "game/online/cloud/ServerDataHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "kit/core/Log.h"

namespace Game::Test::ServerDataHandler_test {
namespace {

using backends::testing::GameServerTestRig;

// A container the type registry was never told about.
class UndescribedData final : public Data::DataContainer {};

// Result rethrows what faulted the task; an empty string means nothing was thrown. The rig is not
// pumped here, so pass a completed task.
std::string ExceptionText(const kit::Task<>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(ServerDataHandler, RefusesWorkBeforeItIsInitialized) {
    GameServerTestRig rig;
    Online::ServerDataHandler handler;
    WalletData wallet;
    // Populate and save carry the refusal in the returned task, while Merge throws straight at its
    // caller.
    auto populate = handler.PopulateAsync({&wallet}, Data::ConflictResolutionType::Local, true);
    EXPECT_EQ(ExceptionText(populate), "Not initialized");
    auto save = handler.SaveAsync({&wallet}, Data::ConflictResolutionType::Local, false, false);
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(handler.Merge("WalletData", "{}", "{}"), std::logic_error);
}

TEST(ServerDataHandler, FillsContainersInPlaceFromTheStoredJson) {
    GameServerTestRig rig(&GameServerTestRig::AcceptAnyStorageValue);
    kit::LogCapture log;
    CloudTestDevice device(rig, "handler", 7);
    ASSERT_TRUE(device.Start());
    // What an earlier run left: a list, a level, and an empty value.
    auto client = rig.NewClient();
    rig.Await<backends::AuthSession>(
        [&](auto done) { client->AuthenticateDevice(device.session->DeviceId(), false, done); });
    auto written = rig.Await<std::vector<backends::StorageObjectAck>>([&](auto done) {
        client->WriteStorageObjects({{"PlayerData", "ProgressTestData", "{\"missions\":[\"a\"]}", std::nullopt},
                                     {"PlayerData", "WalletData", "", std::nullopt}},
                                    done);
    });
    ASSERT_TRUE(written.Ok());

    // These differ from the constructed defaults and from the stored JSON, so kept and replaced
    // values can be told apart: level 4 is neither the default 1 nor in the JSON.
    device.progress->level = 4;
    device.progress->missions = {"constructed", "list"};
    device.wallet->gold = 3;
    // Its load logs an error, yet the whole populate must still complete successfully.
    UndescribedData stranger;
    std::vector<Data::DataContainer*> containers = device.Containers();
    containers.push_back(&stranger);
    auto populate = device.Data().PopulateAsync(containers, Data::ConflictResolutionType::Remote, true);
    ASSERT_TRUE(rig.PumpUntil([&] { return populate.IsCompleted(); }));
    ASSERT_TRUE(populate.IsCompletedSuccessfully());

    EXPECT_EQ(device.progress->missions, std::vector<std::string>{"a"}) << "a stored list replaces the built one";
    EXPECT_EQ(device.progress->level, 4) << "a member the JSON leaves out keeps its value";
    EXPECT_EQ(device.wallet->gold, 3) << "an empty object is skipped";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "is not described to the type registry"));
}

TEST(ServerDataHandler, WritesOnlyDirtyContainersAndSaysWhetherTheServerHasThem) {
    GameServerTestRig rig;
    CloudTestDevice device(rig, "handler", 8);
    ASSERT_TRUE(device.Start());
    ASSERT_TRUE(device.Load());
    // Earn makes gold 2 and marks the wallet. The local save ends in OnAfterSave(false), which
    // leaves the mark, so the next save still sends it.
    device.wallet->Earn(2);
    EXPECT_EQ(device.Save(true), SaveOutcome::NotSaved) << "the focus-loss save stays on the device";
    EXPECT_TRUE(device.wallet->IsDirty());
    EXPECT_EQ(device.Save(), SaveOutcome::Saved);
    EXPECT_FALSE(device.wallet->IsDirty());

    // A clean container is not sent again; an always-dirty one is.
    device.clock.now += 20;
    device.wallet->gold = 99; // changed without SetDirty: not written
    device.progress->level = 6;
    EXPECT_EQ(device.Save(), SaveOutcome::Saved);
    auto client = rig.NewClient();
    rig.Await<backends::AuthSession>(
        [&](auto done) { client->AuthenticateDevice(device.session->DeviceId(), false, done); });
    auto objects = rig.Await<std::vector<backends::StorageObject>>([&](auto done) {
        client->ReadStorageObjects({{"PlayerData", "WalletData", ""}, {"PlayerData", "ProgressTestData", ""}}, done);
    });
    ASSERT_TRUE(objects.Ok());
    ASSERT_EQ(objects.Value().size(), 2u);
    for (const auto& object : objects.Value()) {
        // Gold 2 is the last marked value, so 99 was not sent; level 6 was, because
        // ProgressTestData always reports itself dirty. Choosing the text by key makes the order
        // of the answer irrelevant.
        EXPECT_EQ(object.value, object.key == "WalletData" ? "{\"gold\":2}" : "{\"level\":6,\"missions\":[]}");
    }
}

TEST(ServerDataHandler, ReadsThePublicSummaryStraightFromTheServer) {
    GameServerTestRig rig;
    CloudTestDevice device(rig, "handler", 9);
    ASSERT_TRUE(device.Start());
    // With nothing saved for this player yet, the read gives a null pointer, not a fault.
    auto none = device.Data().ReadFromCloud<Online::PublicProfile>();
    ASSERT_TRUE(rig.PumpUntil([&] { return none.IsCompleted(); }));
    EXPECT_EQ(none.Result(), nullptr);

    ASSERT_TRUE(device.Load());
    // MetaData is always dirty, so plain assignment without SetDirty is enough for the save to
    // send both values.
    device.meta->level = 12;
    device.meta->DisplayName = "Captain";
    ASSERT_EQ(device.Save(), SaveOutcome::Saved);
    auto read = device.Data().ReadFromCloud<Online::PublicProfile>();
    ASSERT_TRUE(rig.PumpUntil([&] { return read.IsCompleted(); }));
    ASSERT_NE(read.Result(), nullptr);
    EXPECT_EQ(read.Result()->Level, 12);
    EXPECT_EQ(read.Result()->DisplayName, "Captain");
}

} // namespace
} // namespace Game::Test::ServerDataHandler_test
