/*
 * Runs DatabaseProvider on real encrypted files below a temporary folder. The fixture makes that
 * folder the engine's persistent data path, so the relative names given to SetDatabaseInfo resolve
 * inside it. The row structs only carry table names, which the template overloads of TableExists
 * and GetLastTableId pass on to the virtual ones. A provider needs SetDatabaseInfo and then Open
 * before its tables can be used, and the first test pins what happens without them.
 */
#include "game/data/storage/DatabaseProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherError.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Pellan::Morsk::DB::DatabaseProvider_test {
namespace {

struct Ship {
    static constexpr std::string_view TableName = "Ship";
};
struct Harbour {
    static constexpr std::string_view TableName = "Harbour";
};
// Table names are quoted, never pasted bare.
struct OddlyNamed {
    static constexpr std::string_view TableName = "Odd \"name\"; DROP TABLE Ship";
};

class DatabaseProviderTest : public ::testing::Test {
protected:
    // Must come before SetDatabaseInfo: the data service works out its file path once, in its
    // constructor, from the persistent data path set here.
    DatabaseProviderTest() {
        engine::ApplicationSettings settings;
        settings.persistentDataPath = _data.Path().string();
        _engine.Service<engine::ApplicationService>().Configure(settings);
    }

    // Declared before the engine, so the folder exists when the constructor body reads its path
    // and outlives the engine on teardown.
    kit::testing::TempDir _data;
    engine::Engine _engine;
};

TEST_F(DatabaseProviderTest, WithoutDatabaseInfoNothingOpensAndTheConnectionIsAnError) {
    DatabaseProvider provider;
    kit::LogCapture log;
    provider.Open();
    EXPECT_FALSE(provider.IsConnectionOpen());
    EXPECT_EQ(provider.DatabaseFilePath(), "");
    EXPECT_FALSE(provider.TableExists<Ship>());
    EXPECT_EQ(log.Entries().size(), 0u);

    // Asked for only after the empty-log check, because this call logs an error of its own.
    EXPECT_EQ(provider.Connection(), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "_dataService = null You should set DBInfo (SetDBInfo)"));
    EXPECT_THROW(provider.GetLastTableId<Ship>(), SqlCipherError);
    provider.Dispose();
}

TEST_F(DatabaseProviderTest, OpensOnceAndASecondOpenIsAnError) {
    DatabaseProvider provider;
    provider.SetDatabaseInfo("InGame/p.sqlite", "pass", false, false);
    EXPECT_EQ(provider.DatabaseFilePath(), _data / "InGame/p.sqlite");
    EXPECT_FALSE(provider.IsConnectionOpen());
    provider.Open();
    ASSERT_TRUE(provider.IsConnectionOpen());
    // Kept to show that the refused second Open leaves the same connection object in place.
    SqlCipherConnection* first = provider.Connection();

    kit::LogCapture log;
    provider.Open();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Connection already opened"));
    EXPECT_EQ(provider.Connection(), first);

    provider.Dispose();
    EXPECT_FALSE(provider.IsConnectionOpen());
}

TEST_F(DatabaseProviderTest, NewDatabaseInfoClosesTheEarlierFile) {
    DatabaseProvider provider;
    provider.SetDatabaseInfo("a.sqlite", "pass", false, false);
    provider.Open();
    provider.Connection()->Execute("CREATE TABLE Ship (Id INTEGER)");
    provider.SetDatabaseInfo("b.sqlite", "pass", false, false);
    EXPECT_FALSE(provider.IsConnectionOpen());
    provider.Open();
    EXPECT_EQ(provider.DatabaseFilePath(), _data / "b.sqlite");
    // Ship was created in a.sqlite, so finding no such table proves that the provider now reads
    // b.sqlite.
    EXPECT_FALSE(provider.TableExists<Ship>());
}

TEST_F(DatabaseProviderTest, TablesAndTheirLastIds) {
    DatabaseProvider provider;
    provider.SetDatabaseInfo("p.sqlite", "pass", false, false);
    provider.Open();
    SqlCipherConnection& db = *provider.Connection();
    db.Execute("CREATE TABLE Ship (Id INTEGER PRIMARY KEY, Name TEXT)");
    // A double quote inside a quoted SQL identifier is written twice, so this table's name is
    // exactly OddlyNamed::TableName.
    db.Execute("CREATE TABLE \"Odd \"\"name\"\"; DROP TABLE Ship\" (Id INTEGER)");

    EXPECT_TRUE(provider.TableExists<Ship>());
    EXPECT_TRUE(provider.TableExists<OddlyNamed>());
    EXPECT_FALSE(provider.TableExists<Harbour>());

    EXPECT_EQ(provider.GetLastTableId<Ship>(), 0);
    // The largest Id sits in the middle: 7 can be neither the last row inserted (5) nor the row
    // count (3).
    db.Execute("INSERT INTO Ship (Id, Name) VALUES (3, 'a'), (7, 'b'), (5, 'c')");
    EXPECT_EQ(provider.GetLastTableId<Ship>(), 7);
    db.Execute("INSERT INTO \"Odd \"\"name\"\"; DROP TABLE Ship\" VALUES (11)");
    EXPECT_EQ(provider.GetLastTableId<OddlyNamed>(), 11);
    // Ship surviving the lookups shows that the DROP TABLE inside the odd name was never run as
    // SQL.
    EXPECT_TRUE(provider.TableExists<Ship>());
    // A missing table is the access layer's failure, passed on.
    EXPECT_THROW(provider.GetLastTableId<Harbour>(), SqlCipherError);
}

} // namespace
} // namespace Pellan::Morsk::DB::DatabaseProvider_test
