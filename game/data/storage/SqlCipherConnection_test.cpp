/*
 * Checks SqlCipherConnection, its transactions and its statements against real files, each test in
 * its own temporary folder. The helpers read and write raw bytes or plain SQLite files without
 * going through the connection class, so a test can compare what is on the disk with what the
 * class reports. Write-ahead logging shapes the helpers: a connection has to be closed before the
 * bytes of the database file alone can be relied on to hold its commits.
 */
#include "game/data/storage/SqlCipherConnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/data/storage/SqlCipherError.h"
#include "kit/testing/TempDir.h"

namespace Pellan::Morsk::DB::SqlCipherConnection_test {
namespace {

// A file that cannot be opened reads as an empty string, so callers that need content must check
// for it.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file as plain SQLite writes it, with one table in it.
void WritePlainSqliteFile(const std::string& path) {
    // A failed ASSERT returns from this helper only; the calling test carries on. No key is set on
    // this handle, so the file is written unencrypted.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('plain');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// The connection closes on return and, being the last one, folds its log into the file, so the row
// is in the file at path itself.
void WriteKeyedFile(const std::string& path, const std::string& passPhrase, const std::string& text) {
    SqlCipherConnection connection;
    connection.Open(path, passPhrase);
    connection.Execute("CREATE TABLE t (v TEXT)");
    connection.Prepare("INSERT INTO t VALUES (?)").Bind(1, text).Run();
}

TEST(SqlCipherConnection, TheLinkedSqliteIsSqlCipherAndMatchesTheHeaderInUse) {
    kit::testing::TempDir dir;
    SqlCipherConnection connection;
    connection.Open(dir / "a.sqlite", "pass");
    // A build that also linked plain SQLite could bind these calls to it.
    EXPECT_EQ(connection.LibraryVersion(), SQLITE_VERSION);
    // LibraryVersion asks through SQL on the open connection, while this call is bound directly
    // from the test; both have to agree with the version macro of the header.
    EXPECT_EQ(std::string(sqlite3_libversion()), SQLITE_VERSION);
    EXPECT_FALSE(connection.CipherVersion().empty());
}

TEST(SqlCipherConnection, WritesNothingReadableAndReopensOnlyWithItsPassPhrase) {
    kit::testing::TempDir dir;
    const std::string path = dir / "a.sqlite";
    WriteKeyedFile(path, "Kvarn_gate_1987", "periscope-depth-marker");

    std::string bytes = ReadBytes(path);
    // Without this, an empty read would pass both checks below, since nothing can be found in an
    // empty string.
    ASSERT_FALSE(bytes.empty());
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // header text that begins a plain SQLite file.
    EXPECT_NE(bytes.rfind("SQLite format 3", 0), 0u);
    EXPECT_EQ(bytes.find("periscope-depth-marker"), std::string::npos);

    SqlCipherConnection again;
    again.Open(path, "Kvarn_gate_1987");
    auto query = again.Prepare("SELECT v FROM t");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Text(0), "periscope-depth-marker");
}

TEST(SqlCipherConnection, AFileThatDoesNotOpenWithThePassPhraseFailsAtOpenUntouched) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    // Each function leaves a closed file at the path. Opening and keying do not check the pass
    // phrase, so all three cases fail at the same step, the first read of the schema inside Open.
    const Case cases[] = {
        {"another pass phrase", [](const std::string& p) { WriteKeyedFile(p, "other", "x"); }},
        {"plain SQLite", [](const std::string& p) { WritePlainSqliteFile(p); }},
        {"not a database", [](const std::string& p) { WriteBytes(p, std::string(4096, 'Z')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        const std::string path = dir / "a.sqlite";
        c.make(path);
        const std::string before = ReadBytes(path);

        SqlCipherConnection connection;
        try {
            connection.Open(path, "Kvarn_gate_1987");
            ADD_FAILURE() << "opened";
        } catch (const SqlCipherError& e) {
            EXPECT_EQ(e.GetKind(), SqlCipherError::Kind::NotADatabase);
            // The wording is SQLite's own, and the data service puts it in its log as the reason
            // for setting a file aside.
            EXPECT_EQ(std::string(e.what()), "file is encrypted or is not a database");
        }
        // Open stores the handle before it tries the pass phrase, so this relies on its catch
        // block closing the connection again.
        EXPECT_FALSE(connection.IsOpen());
        // Holds because Open switches the journal mode only after the schema read has succeeded.
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST(SqlCipherConnection, AnEmptyPassPhraseIsRefusedBeforeTheFileIsMade) {
    kit::testing::TempDir dir;
    SqlCipherConnection connection;
    // The refusal comes before sqlite3_open_v2, which is called with the flag that creates a
    // missing file.
    EXPECT_THROW(connection.Open(dir / "a.sqlite", ""), SqlCipherError);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.sqlite"));
}

TEST(SqlCipherConnection, CallsOnAClosedConnectionFailAsNotOpen) {
    SqlCipherConnection connection;
    // The unary plus turns each lambda into a plain function pointer. The braced list needs one
    // common type, and three lambdas have three different ones.
    for (auto call : {+[](SqlCipherConnection& c) { c.Execute("SELECT 1"); },
                      +[](SqlCipherConnection& c) { c.Prepare("SELECT 1"); },
                      +[](SqlCipherConnection& c) { c.LibraryVersion(); }}) {
        try {
            call(connection);
            ADD_FAILURE() << "no failure";
        } catch (const SqlCipherError& e) {
            EXPECT_EQ(e.GetKind(), SqlCipherError::Kind::NotOpen);
        }
    }
}

TEST(SqlCipherConnection, TransactionsRollBackUnlessCommittedAndFailedStepsLeaveTheStatementUsable) {
    kit::testing::TempDir dir;
    SqlCipherConnection connection;
    connection.Open(dir / "a.sqlite", "pass");
    connection.Execute("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL)");
    auto insert = connection.Prepare("INSERT INTO t VALUES (?, ?)");
    {
        SqlCipherTransaction transaction(connection);
        insert.Bind(1, "a").Bind(2, 1).Run();
        // A statement that has been stepped must be reset before SQLite accepts new values for it.
        insert.Reset();
        // The key is taken: the step fails, and the transaction is abandoned.
        EXPECT_THROW(insert.Bind(1, "a").Bind(2, 2).Run(), SqlCipherError);
    }
    // By now the transaction's destructor has rolled back, which also undid the first insert of
    // "a" although that step had succeeded.
    insert.Reset();
    {
        SqlCipherTransaction transaction(connection);
        insert.Bind(1, "b").Bind(2, 3).Run();
        transaction.Commit();
    }
    // Only the committed row is left: "b" with 3, and the second Step finds no more.
    auto rows = connection.Prepare("SELECT k, v FROM t");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), "b");
    EXPECT_EQ(rows.Int(1), 3);
    EXPECT_FALSE(rows.Step());
}

TEST(SqlCipherConnection, EmptyTextAndBytesStayValuesAndOnlyBindNullBindsNull) {
    kit::testing::TempDir dir;
    SqlCipherConnection connection;
    connection.Open(dir / "a.sqlite", "pass");
    // Parameters count from 1 and result columns from 0, so the value bound at 3 comes back in
    // column 2.
    auto select = connection.Prepare("SELECT ?, ?, ?, ?, ?");
    // A default string_view or span has a null data pointer, which SQLite itself would bind as
    // NULL; the IsNull checks below pin that the statement class keeps them as empty values.
    select.Bind(1, std::string_view{}).Bind(2, std::span<const std::uint8_t>{}).BindNull(3);
    // The length is given because a bare literal would end at the zero byte, leaving just "a".
    select.Bind(4, std::string_view("a\0b", 3));
    const std::uint8_t bytes[] = {0, 255, 0};
    select.Bind(5, std::span<const std::uint8_t>(bytes));
    ASSERT_TRUE(select.Step());
    EXPECT_FALSE(select.IsNull(0));
    EXPECT_EQ(select.Text(0), "");
    EXPECT_FALSE(select.IsNull(1));
    EXPECT_TRUE(select.Blob(1).empty());
    EXPECT_TRUE(select.IsNull(2));
    EXPECT_EQ(select.Text(3), std::string("a\0b", 3));
    EXPECT_EQ(select.Blob(4), (std::vector<std::uint8_t>{0, 255, 0}));
}

} // namespace
} // namespace Pellan::Morsk::DB::SqlCipherConnection_test
