/*
 * Runs the data service against real files in temporary folders: how names resolve, what becomes
 * of a file that will not open, and how backups and shipped copies carry values. Each test starts
 * a Device first, since relative names resolve under the data folder it configures on the engine.
 * Values go through PutValue and GetValue, which keep a single row in one table, so the text read
 * back tells which file is in use. Failures are checked through captured log entries as well as
 * return values.
 */
#include "game/data/storage/SqlCipherDataService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/storage/SqlCipherConnection.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Pellan::Morsk::DB::SqlCipherDataService_test {
namespace {

namespace fs = std::filesystem;

// Also searched for in the captured log entries, so it has to be a text that no ordinary message
// contains.
constexpr const char* PassPhrase = "Kvarn_gate_1987";

// A device whose data folder (and shipped assets) outlive one run.
struct Device {
    // Both folders are declared before the engine, so the engine is destroyed first, while they
    // still exist.
    kit::testing::TempDir data;
    kit::testing::TempDir assets;
    std::unique_ptr<engine::Engine> engine;

    Device() { Start(); }
    void Start() {
        // Ends the old engine before the next one is built; the assignment below alone would have
        // both alive for a moment.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine::ApplicationSettings settings;
        settings.persistentDataPath = data.Path().string();
        settings.assetsPath = assets.Path().string();
        engine->Service<engine::ApplicationService>().Configure(settings);
    }
};

// A file that cannot be opened reads as an empty string, so a match with non-empty content also
// proves that the file is there.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the parent folder first, because an ofstream creates no folders and would drop the bytes
// without a sign. The stream is a temporary, closed at the end of its statement, so the file is
// complete on return.
void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Needs an open service, since Connection() is null while closed. Deleting before the insert keeps
// the table at one row, so GetValue needs no ordering.
void PutValue(SqlCipherDataService& service, const std::string& value) {
    SqlCipherConnection& db = *service.Connection();
    db.Execute("CREATE TABLE IF NOT EXISTS t (v TEXT)");
    db.Execute("DELETE FROM t");
    db.Prepare("INSERT INTO t VALUES (?)").Bind(1, value).Run();
}

std::string GetValue(SqlCipherDataService& service) {
    auto query = service.Connection()->Prepare("SELECT v FROM t");
    return query.Step() ? query.Text(0) : std::string("<none>");
}

TEST(SqlCipherDataService, ResolvesNamesUnderTheDataFolderAndMakesTheSubFolder) {
    Device device;
    SqlCipherDataService service("InGame/db_test.sqlite", PassPhrase, false, false);
    EXPECT_EQ(service.DatabasePath(), device.data / "InGame/db_test.sqlite");
    EXPECT_FALSE(service.IsConnectionOpen());
    EXPECT_EQ(service.Connection(), nullptr);

    // The test never makes InGame itself, so a file found there shows that the service created the
    // folder.
    ASSERT_TRUE(service.Open());
    EXPECT_TRUE(fs::is_regular_file(device.data / "InGame/db_test.sqlite"));
    service.Close();
    EXPECT_FALSE(service.IsConnectionOpen());

    kit::testing::TempDir elsewhere;
    SqlCipherDataService full(elsewhere / "full.sqlite", PassPhrase, true, false);
    EXPECT_EQ(full.DatabasePath(), elsewhere / "full.sqlite");
}

TEST(SqlCipherDataService, AFileThatDoesNotOpenIsKeptAsideAndReplaced) {
    Device device;
    const std::string path = device.data / "InGame/db.sqlite";
    const std::string garbage(4096, 'Z');
    WriteBytes(path, garbage);
    // A stray side file must not leak into the new database.
    WriteBytes(path + "-wal", "stray log");
    // An earlier damaged file keeps its name.
    WriteBytes(path + ".damaged", "older damage");

    kit::LogCapture log;
    SqlCipherDataService service("InGame/db.sqlite", PassPhrase, false, false);
    ASSERT_TRUE(service.Open());

    // ".damaged" is taken by the older file, so the garbage gets the next free name, the one
    // ending in 1.
    const std::string aside = path + ".damaged.1";
    EXPECT_EQ(service.DamagedFileKeptAs(), aside);
    EXPECT_EQ(ReadBytes(aside), garbage);
    EXPECT_EQ(ReadBytes(path + ".damaged"), "older damage");
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "Database file '" + path +
                                 "' does not open with its pass phrase (file is encrypted or is not a database); "
                                 "kept as '" +
                                 aside + "', starting with a new database"));
    // Goes through the entries of every level, not just the one error checked above.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(PassPhrase), std::string::npos);
    }

    // The new file is a working database; a reopen finds it whole.
    PutValue(service, "fresh");
    service.Close();
    ASSERT_TRUE(service.Open());
    // This open met a good file, so the name kept from the first open is cleared rather than
    // carried over.
    EXPECT_EQ(service.DamagedFileKeptAs(), "");
    EXPECT_EQ(GetValue(service), "fresh");
}

TEST(SqlCipherDataService, AnUnusableFolderIsOneErrorAndAClosedDatabase) {
    Device device;
    // A plain file already holds the folder's name, so the folder cannot be made and the database
    // has nowhere to go.
    WriteBytes(device.data / "InGame", "a file where the folder should be");
    kit::LogCapture log;
    SqlCipherDataService service("InGame/db.sqlite", PassPhrase, false, false);
    EXPECT_FALSE(service.Open());
    EXPECT_FALSE(service.IsConnectionOpen());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("cannot be opened"), 1u);
}

TEST(SqlCipherDataService, BackupsRestoreTheirValuesAndAMissingBackupChangesNothing) {
    Device device;
    SqlCipherDataService service("InGame/db.sqlite", PassPhrase, false, false);
    ASSERT_TRUE(service.Open());
    PutValue(service, "before");
    // Taken between the two writes with the connection open: the backup holds "before" and the
    // live file goes on to "after".
    ASSERT_TRUE(service.BackupDatabase("InGame/backup.sqlite"));
    PutValue(service, "after");

    {
        kit::LogCapture log;
        EXPECT_FALSE(service.RestoreDatabaseFromBackup("InGame/missing.sqlite"));
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        // Read through the same service, so a refused restore must leave the connection usable as
        // well as the value unchanged.
        EXPECT_EQ(GetValue(service), "after");
    }
    ASSERT_TRUE(service.RestoreDatabaseFromBackup("InGame/backup.sqlite"));
    EXPECT_TRUE(service.IsConnectionOpen());
    EXPECT_EQ(GetValue(service), "before");
}

TEST(SqlCipherDataService, CopyFromAppStartsAMissingFileFromTheShippedOneOnly) {
    Device device;
    {
        // The shipped file is made by the service itself, by full path and with the same pass
        // phrase. The scope ends this connection before the copy is taken.
        SqlCipherDataService shipped(device.assets / "Shipped/db.sqlite", PassPhrase, true, false);
        ASSERT_TRUE(shipped.Open());
        PutValue(shipped, "shipped");
    }
    SqlCipherDataService service("Shipped/db.sqlite", PassPhrase, false, true);
    ASSERT_TRUE(service.Open());
    EXPECT_EQ(GetValue(service), "shipped");
    // From here the two files differ, so the value read after the reopen tells which one was used.
    PutValue(service, "played");
    service.Close();

    // Once the file exists, the shipped one never replaces it.
    ASSERT_TRUE(service.Open());
    EXPECT_EQ(GetValue(service), "played");
}

} // namespace
} // namespace Pellan::Morsk::DB::SqlCipherDataService_test
