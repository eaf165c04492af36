/*
 * Runs a whole server on a SQLite file and checks what becomes of the file and the data in it,
 * through a client and the server's log rather than by calling the store. A test starts a
 * GameServerTestRig, on a file of its own where the file matters, and Await turns the client's
 * callback calls into results it can check. The helpers write their files straight to disk: one in
 * the old schema, the others ones the server must refuse or set aside. They have to run before the
 * rig starts, because the server opens the file as it starts.
 */
#include "backends/gameserver/GameServerStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/gameserver/SqliteDatabase.h"
#include "backends/gameserver/testing/GameServerTestRig.h"

namespace backends::GameServerStore_test {
namespace {

using testing::GameServerTestRig;

// Binary mode keeps line ends untranslated, so comparing two reads compares the files byte for
// byte. A file that can't be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Two servers use one file in turn: the first stores an object and a score, and the second must
// find both and still honour the session the first one gave out.
TEST(GameServerStore, StateSurvivesAServerRestartOnTheSameFile) {
    // Declared before the rigs, so it is destroyed after them and the folder outlasts the servers
    // that work in it.
    kit::testing::TempDir folder;
    const std::string db = folder / "server.sqlite";
    // These two stand outside the block because they carry the first server's answers over to the
    // checks on the second.
    AuthSession session;
    std::string version;
    {
        // This rig ends with the block, so the first server is gone before the second one opens
        // the file.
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
    // The new client doesn't sign in. It takes over the old session, so the read below succeeds
    // only if the second server accepts a session it didn't issue itself.
    client->SetSession(session);
    auto read = rig.Await<std::vector<StorageObject>>([&](auto cb) {
        client->ReadStorageObjects({{"PlayerData", "MetaData", ""}}, cb);
    });
    ASSERT_TRUE(read.Ok()) << read.error.ToString();
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].value, "{\"rank\":4}");
    EXPECT_EQ(read.Value()[0].version, version);
    // Passes the version handed out before the restart: the reopened store must accept it as the
    // object's current one and answer with a different one. A counter that began again at each
    // start could hand out the same version twice.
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

// A file as the server of schema version 1 left it: a device account with a
// stored object, a session and a leaderboard record.
void WriteVersion1File(const std::string& path) {
    SqliteDatabase db;
    db.Open(path);
    // The counters are one past what the rows use: the object has version 7 and next_version is 8,
    // the record has sequence 2 and next_sequence is 3. The upgrade test relies on this when it
    // expects the next write to get version 8. There is no username, refresh token or write
    // permission here, so those must come from the upgrade. The users row goes in before the rows
    // that refer to it.
    db.Exec(R"sql(
CREATE TABLE meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE users (id TEXT PRIMARY KEY, create_time INTEGER NOT NULL);
CREATE TABLE identities (provider TEXT NOT NULL, subject TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, PRIMARY KEY (provider, subject));
CREATE INDEX identities_by_user ON identities(user_id, provider);
CREATE TABLE passwords (provider TEXT NOT NULL, subject TEXT NOT NULL, salt TEXT NOT NULL, hash TEXT NOT NULL,
    iterations INTEGER NOT NULL, PRIMARY KEY (provider, subject),
    FOREIGN KEY (provider, subject) REFERENCES identities(provider, subject) ON DELETE CASCADE ON UPDATE CASCADE);
CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
CREATE INDEX sessions_by_user ON sessions(user_id);
CREATE TABLE storage (user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, collection TEXT NOT NULL,
    key TEXT NOT NULL, value TEXT NOT NULL, version TEXT NOT NULL, permission_read INTEGER NOT NULL,
    create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (user_id, collection, key));
CREATE TABLE leaderboard_records (leaderboard_id TEXT NOT NULL,
    owner_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, score INTEGER NOT NULL, sequence INTEGER NOT NULL,
    create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, owner_id));
CREATE INDEX leaderboard_by_rank ON leaderboard_records(leaderboard_id, score, sequence);
CREATE INDEX leaderboard_by_owner ON leaderboard_records(owner_id);
INSERT INTO meta VALUES ('schema_version', 1), ('next_version', 8), ('next_sequence', 3);
INSERT INTO users VALUES ('6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f', 1690000000);
INSERT INTO identities VALUES ('device', 'device-of-version-1', '6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f');
INSERT INTO sessions VALUES ('00ff', '6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f', 1800000000);
INSERT INTO storage VALUES ('6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f', 'PlayerData', 'MetaData', '{"rank":9}', '7', 2,
    1690000000, 1690000100);
INSERT INTO leaderboard_records VALUES ('raid_global', '6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f', 450, 2, 1690000000,
    1690000000);
)sql");
}

// Opens a version 1 file, checks that the old data is still reachable and that what the old schema
// lacked has been filled in, then restarts to see that the upgrade isn't repeated.
TEST(GameServerStore, AFileOfSchemaVersion1IsUpgradedInPlaceOnce) {
    kit::testing::TempDir folder;
    const std::string db = folder / "game_server.sqlite";
    WriteVersion1File(db);
    // Counts the log lines that report the upgrade; the comparison adds 1 for a line that has the
    // text and 0 for one that doesn't.
    auto upgradeLines = [](const std::vector<std::string>& log) {
        size_t n = 0;
        for (const auto& line : log) {
            n += line.find("upgraded in place from schema version 1 to 2") != std::string::npos;
        }
        return n;
    };
    GameServerTestRig rig([&](GameServerSettings& s) { s.databasePath = db; });
    // The log's last line explains a failed start; the check for an empty log is needed because
    // back() on an empty vector is undefined.
    ASSERT_TRUE(rig.Started()) << (rig.ServerLog().empty() ? "" : rig.ServerLog().back());
    EXPECT_EQ(upgradeLines(rig.ServerLog()), 1u);

    auto client = rig.NewClient();
    // Signs in with create set to false, so this succeeds only if the identity came through the
    // upgrade; a new account can't stand in for the old one.
    auto session =
        rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-of-version-1", false, cb); });
    ASSERT_TRUE(session.Ok()) << session.error.ToString();
    EXPECT_EQ(session.Value().userId, "6a1f0c52-0d7e-4c38-9a55-0b1f3c1d2e4f");
    EXPECT_EQ(session.Value().username.size(), 10u) << "the account got a username";
    auto read = rig.Await<std::vector<StorageObject>>(
        [&](auto cb) { client->ReadStorageObjects({{"PlayerData", "MetaData", ""}}, cb); });
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].value, R"({"rank":9})");
    EXPECT_EQ(read.Value()[0].version, "7");
    EXPECT_EQ(read.Value()[0].permissionRead, StoragePermissionRead::PublicRead);
    // The old storage table has no column for this permission, so OwnerWrite is the value the
    // upgrade gives to existing objects. The read permission above was stored, as 2.
    EXPECT_EQ(read.Value()[0].permissionWrite, StoragePermissionWrite::OwnerWrite);
    auto next = rig.Await<std::vector<StorageObjectAck>>(
        [&](auto cb) { client->WriteStorageObjects({{"PlayerData", "MetaData", "{}", "7"}}, cb); });
    ASSERT_TRUE(next.Ok()) << next.error.ToString();
    EXPECT_EQ(next.Value()[0].version, "8") << "the version counter carries on";
    auto board = rig.Await<LeaderboardRecordList>(
        [&](auto cb) { client->ListLeaderboardRecords("raid_global", LeaderboardQuery{}, cb); });
    ASSERT_EQ(board.Value().records.size(), 1u);
    EXPECT_EQ(board.Value().records[0].score, 450);
    // The record was written before usernames existed, yet it must be listed with the name the
    // upgraded account now signs in with.
    EXPECT_EQ(board.Value().records[0].username, session.Value().username);

    // The file is at version 2 by now, so this start must take the ordinary way in. The client
    // keeps its session, and GetAccount shows that it still works afterwards.
    ASSERT_TRUE(rig.Restart());
    EXPECT_EQ(upgradeLines(rig.ServerLog()), 1u) << "upgraded once, then opened as it is";
    EXPECT_TRUE(rig.Await<ServerAccount>([&](auto cb) { client->GetAccount(cb); }).Ok());
}

// A database of ours whose first page (the schema) is overwritten after the
// file header: SQLite still takes it for a database, and finds it broken.
void BreakFirstPage(const std::string& path) {
    {
        // The inner block destroys the database object before the bytes are overwritten, so SQLite
        // has finished with the file by then.
        SqliteDatabase db;
        db.Open(path);
        db.Exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('x');");
    }
    // Opened for both reading and writing because an output stream alone would truncate the file
    // and lose the header that has to stay.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite's file header takes the first 100 bytes. Writing 3996 bytes from offset 100 reaches
    // offset 4096, so a first page of 4096 bytes is overwritten to its end and the header is left
    // whole.
    file.seekp(100);
    file << std::string(3996, '\x5a');
}

// Replaces whatever the file held. With no bytes to write it still creates the file, which is how
// the empty-file case is made.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// One unusable file and what the server must say about it. The same cases serve both tests below,
// which differ only in whether setting a damaged file aside is allowed.
struct BadFile {
    std::string name;
    // Creates the file at the given path, in a folder that is new for each case.
    std::function<void(const std::string&)> make;
    // The exact text expected inside the server's log line, so a change of wording in the store or
    // in SQLite shows up here.
    std::string reason;
    // Tells a broken file from an intact one the server can't use. It selects the expected message
    // and, in the second test, whether the server starts at all.
    bool damaged;
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        // SQLCipher's wording; it is the build's SQLite.
        {"damaged bytes", [](const std::string& path) { WriteBytes(path, std::string(4096, '\x5a')); },
         "file is encrypted or is not a database", true},
        {"a broken first page", BreakFirstPage, "database disk image is malformed", true},
        {"an empty file", [](const std::string& path) { WriteBytes(path, ""); }, "the file is empty", true},
        {"a newer schema",
         [](const std::string& path) {
             // A sound SQLite database with nothing but a version number: the server must refuse
             // it for the version alone, and must not call it damaged.
             SqliteDatabase db;
             db.Open(path);
             db.Exec("CREATE TABLE meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                     "INSERT INTO meta VALUES ('schema_version', 99);");
         },
         "the file holds schema version 99, this server knows 2", false},
    };
    return files;
}

// With default settings the server must not start on any of these files, must log the reason once,
// and must leave the file's bytes and its name alone.
TEST(GameServerStore, AFileThatIsNotOursIsRefusedAndLeftAlone) {
    for (const BadFile& c : BadFiles()) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir folder;
        const std::string path = folder / "server.sqlite";
        c.make(path);
        const std::string before = ReadBytes(path);
        GameServerTestRig rig([&](GameServerSettings& s) { s.databasePath = path; });
        EXPECT_FALSE(rig.Started());
        auto log = rig.ServerLog();
        // An assertion rather than an expectation, because log[0] below would read past the end of
        // an empty log.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], c.damaged ? "ERROR The game server database '" + path + "' is damaged (" + c.reason +
                                          "); the server does not start: move the file aside to start with a new, "
                                          "empty database"
                                    : "ERROR Cannot use the game server database '" + path + "': " + c.reason);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
}

// The embedded server of a game: its devices hold their players' data.
TEST(GameServerStore, ADamagedFileIsKeptAsideForANewDatabaseWhenAsked) {
    // Goes through the same files with setAsideDamagedDatabase on: a damaged one is renamed and
    // the server starts, while the one with the newer schema is still refused.
    for (const BadFile& c : BadFiles()) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir folder;
        const std::string path = folder / "server.sqlite";
        // Takes the first name the server would use, so it has to go on to '.damaged.1' and must
        // not overwrite the earlier file.
        WriteBytes(path + ".damaged", "an earlier one");
        c.make(path);
        const std::string before = ReadBytes(path);
        GameServerTestRig rig([&](GameServerSettings& s) {
            s.databasePath = path;
            s.setAsideDamagedDatabase = true;
        });
        EXPECT_EQ(rig.Started(), c.damaged);
        auto log = rig.ServerLog();
        // At least one line, not exactly one as above: a server that does start may log more after
        // this message.
        ASSERT_GE(log.size(), 1u);
        if (!c.damaged) {
            EXPECT_EQ(log[0], "ERROR Cannot use the game server database '" + path + "': " + c.reason)
                << "a file of another server version is not damaged: it stays where it is";
            EXPECT_EQ(ReadBytes(path), before);
            // Nothing was moved and no server is running in this case, so the checks below don't
            // apply to it.
            continue;
        }
        EXPECT_EQ(log[0], "ERROR The game server database '" + path + "' is damaged (" + c.reason +
                              "); it is kept as '" + path +
                              ".damaged.1' and the server starts on a new, empty one: devices sign in again "
                              "and send their copies of the players' data");
        EXPECT_EQ(ReadBytes(path + ".damaged.1"), before) << "never deleted, never changed";
        EXPECT_EQ(ReadBytes(path + ".damaged"), "an earlier one");
        auto client = rig.NewClient();
        // Creating an account shows that the replacement database is usable, not merely that the
        // server started.
        EXPECT_TRUE(
            rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-after-damage", true, cb); }).Ok());
    }
}

// Sends text that would alter a statement if it were pasted into the SQL, and expects it back
// unchanged as plain data.
TEST(GameServerStore, ClientTextNeverChangesWhatAStatementDoes) {
    GameServerTestRig rig;
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    ASSERT_TRUE(
        rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-'; DROP TABLE users;--", true, cb); })
            .Ok());
    // Pasted between quotes in a condition, this would make the condition true for every row; as a
    // bound value it is merely an odd key.
    const std::string key = "x' OR '1'='1";
    ASSERT_TRUE(rig.Await<std::vector<StorageObjectAck>>([&](auto cb) {
                       client->WriteStorageObjects({{"PlayerData", key, R"({"it's":"\"quoted\""})", ""}}, cb);
                   })
                    .Ok());
    auto read = rig.Await<std::vector<StorageObject>>([&](auto cb) {
        // Also asks for the key 'x', the part before the quote. No such object exists, and a
        // missing object is left out of the answer, so exactly one must come back.
        client->ReadStorageObjects({{"PlayerData", key, ""}, {"PlayerData", "x", ""}}, cb);
    });
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].key, key);
    EXPECT_EQ(read.Value()[0].value, R"({"it's":"\"quoted\""})");
    // Signs in again with the same device text and create set to true. Only if the users table and
    // the exact identity are still there does the answer say that no account was created.
    auto again = rig.NewClient();
    EXPECT_FALSE(
        rig.Await<AuthSession>([&](auto cb) { again->AuthenticateDevice("device-'; DROP TABLE users;--", true, cb); })
            .Value()
            .created);
}

} // namespace
} // namespace backends::GameServerStore_test
