#include "backends/gameserver/GameServerStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "backends/gameserver/SqliteDatabase.h"
#include "backends/gameserver/testing/GameServerTestRig.h"

namespace backends {
namespace {

using testing::GameServerTestRig;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GameServerStore, StateSurvivesAServerRestartOnTheSameFile) {
    kit::testing::TempDir folder;
    const std::string db = folder / "server.sqlite";
    AuthSession session;
    std::string version;
    {
        GameServerTestRig rig([&](GameServerSettings& s) { s.databasePath = db; });
        ASSERT_TRUE(rig.Started());
        auto client = rig.NewClient();
        session =
            rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-restart-01", true, cb); }).Value();
        version = rig.Await<std::vector<StorageObjectAck>>([&](auto cb) {
                         client->WriteStorageObjects({{"PlayerData", "MetaData", "{\"rank\":4}", ""}}, cb);
                     })
                      .Value()
                      .front()
                      .version;
        ASSERT_TRUE(
            rig.Await<LeaderboardRecord>([&](auto cb) { client->WriteLeaderboardRecord("raid_global", 77, cb); }).Ok());
    }
    GameServerTestRig rig([&](GameServerSettings& s) { s.databasePath = db; });
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    client->SetSession(session);
    auto read = rig.Await<std::vector<StorageObject>>([&](auto cb) {
        client->ReadStorageObjects({{"PlayerData", "MetaData", ""}}, cb);
    });
    ASSERT_TRUE(read.Ok()) << read.error.ToString();
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].value, "{\"rank\":4}");
    EXPECT_EQ(read.Value()[0].version, version);
    auto next = rig.Await<std::vector<StorageObjectAck>>([&](auto cb) {
        client->WriteStorageObjects({{"PlayerData", "MetaData", "{}", version}}, cb);
    });
    ASSERT_TRUE(next.Ok());
    EXPECT_NE(next.Value().front().version, version) << "versions keep counting across restarts";
    auto board = rig.Await<LeaderboardRecordList>(
        [&](auto cb) { client->ListLeaderboardRecords("raid_global", LeaderboardQuery{}, cb); });
    ASSERT_EQ(board.Value().records.size(), 1u);
    EXPECT_EQ(board.Value().records[0].score, 77);
}

TEST(GameServerStore, AFileThatIsNotOursIsRefusedAndLeftAlone) {
    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"damaged bytes",
         [](const std::string& path) {
             std::ofstream out(path, std::ios::binary);
             out << std::string(4096, '\x5a');
         },
         // SQLCipher's wording; it is the build's SQLite.
         "file is encrypted or is not a database"},
        {"a newer schema",
         [](const std::string& path) {
             SqliteDatabase db;
             db.Open(path);
             db.Exec("CREATE TABLE meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                     "INSERT INTO meta VALUES ('schema_version', 99);");
         },
         "the file holds schema version 99, this server knows 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir folder;
        const std::string path = folder / "server.sqlite";
        c.make(path);
        const std::string before = ReadBytes(path);
        GameServerTestRig rig([&](GameServerSettings& s) { s.databasePath = path; });
        EXPECT_FALSE(rig.Started());
        auto log = rig.ServerLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "ERROR Cannot use the game server database '" + path + "': " + c.reason);
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST(GameServerStore, ClientTextNeverChangesWhatAStatementDoes) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    ASSERT_TRUE(
        rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-'; DROP TABLE users;--", true, cb); })
            .Ok());
    const std::string key = "x' OR '1'='1";
    ASSERT_TRUE(rig.Await<std::vector<StorageObjectAck>>([&](auto cb) {
                       client->WriteStorageObjects({{"PlayerData", key, "it's \"quoted\"", ""}}, cb);
                   })
                    .Ok());
    auto read = rig.Await<std::vector<StorageObject>>([&](auto cb) {
        client->ReadStorageObjects({{"PlayerData", key, ""}, {"PlayerData", "x", ""}}, cb);
    });
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].key, key);
    EXPECT_EQ(read.Value()[0].value, "it's \"quoted\"");
    auto again = rig.NewClient();
    EXPECT_FALSE(
        rig.Await<AuthSession>([&](auto cb) { again->AuthenticateDevice("device-'; DROP TABLE users;--", true, cb); })
            .Value()
            .created);
}

} // namespace
} // namespace backends
