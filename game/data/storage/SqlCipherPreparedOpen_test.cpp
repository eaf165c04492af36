/*
 * Checks that the background open runs its preparation only on a file that was not there, and
 * hands out a working connection in each case. Every case gets a fresh folder, perhaps a database
 * made beforehand, and a worker whose preparation creates a table inside a transaction. Results
 * are read after Take, which joins the worker, so its plain flags can be read without a race.
 */
#include "game/data/storage/SqlCipherPreparedOpen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/data/storage/SqlCipherConnection.h"
#include "kit/testing/TempDir.h"

namespace Pellan::Morsk::DB::SqlCipherPreparedOpen_test {
namespace {

// Asks the schema instead of selecting from t, which would throw when the table is absent.
bool HasTable(SqlCipherConnection& db) {
    auto query = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 't'");
    return query.Step() && query.Int(0) == 1;
}

TEST(SqlCipherPreparedOpen, ANewFileIsPreparedOnTheWorkerAndAnExistingOneIsLeftAsItIs) {
    struct Case {
        const char* name;
        bool fileThere;
        bool preparationThrows;
        bool prepared;
        bool table;
    };
    const Case cases[] = {
        {"a new file", false, false, true, true},
        {"a file there before", true, false, false, false},
        {"a preparation that fails: the game thread's first write makes the table", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        const std::string folder = dir / "InGame";
        const std::string path = folder + "/db.sqlite";
        if (c.fileThere) {
            std::filesystem::create_directories(folder);
            // Uses the same pass phrase, so the worker can open the file, and goes out of scope
            // before the worker starts.
            SqlCipherConnection earlier;
            earlier.Open(path, "pass");
            earlier.Execute("CREATE TABLE other (v TEXT)");
        }
        std::atomic<int> runs{0};
        // The lambda runs on the worker and holds references to runs and c. Both are declared
        // earlier and so outlive this object, whose destructor waits for the worker.
        SqlCipherPreparedOpen open(path, "pass", [&runs, &c](SqlCipherConnection& db) {
            ++runs;
            SqlCipherTransaction transaction(db);
            db.Execute("CREATE TABLE t (v TEXT)");
            if (c.preparationThrows) {
                // Leaves before Commit, so the table created just above is expected to be gone
                // afterwards.
                throw std::runtime_error("disk full");
            }
            transaction.Commit();
        });
        std::unique_ptr<SqlCipherConnection> connection = open.Take(path, "pass");
        ASSERT_NE(connection, nullptr) << "the connection is handed out either way";
        EXPECT_EQ(open.FileExistedBefore(), c.fileThere);
        EXPECT_EQ(runs.load(), c.fileThere ? 0 : 1);
        EXPECT_EQ(open.NewFilePrepared(), c.prepared);
        EXPECT_EQ(HasTable(*connection), c.table);
    }
}

} // namespace
} // namespace Pellan::Morsk::DB::SqlCipherPreparedOpen_test
