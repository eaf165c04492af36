/*
 * Owns one SQLite statement from preparation to finalizing and turns failing result codes into
 * SqlCipherError. The usual path is to prepare in the constructor, bind by position, step, and
 * read columns of the current row. SQLite refuses a bind on a statement that was stepped and not
 * reset, so a second run with new values needs Reset first. The database handle is only borrowed,
 * mainly for error texts, and is not closed here.
 */
#include "game/data/storage/SqlCipherStatement.h"

#include <sqlite3.h>

#include <utility>

#include "game/data/storage/SqlCipherError.h"

namespace Pellan::Morsk::DB {

SqlCipherStatement::SqlCipherStatement(sqlite3* db, std::string_view sql) : _db(db) {
    if (!_db) {
        throw SqlCipherError(SqlCipherError::Kind::NotOpen, "the database is not open");
    }
    // The length is passed along, so the view need not end in a zero byte. The tail is not asked
    // for: only the first statement in the text is compiled.
    int rc = sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, but a failed prepare leaves _stmt
        // null, so nothing leaks.
        Fail(rc);
    }
}

SqlCipherStatement::~SqlCipherStatement() {
    // Finalizing null does nothing, which lets a moved-from statement be destroyed.
    sqlite3_finalize(_stmt);
}

SqlCipherStatement::SqlCipherStatement(SqlCipherStatement&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _stmt(std::exchange(other._stmt, nullptr)) {}

SqlCipherStatement& SqlCipherStatement::operator=(SqlCipherStatement&& other) noexcept {
    // A self-move would otherwise keep a pointer to the statement it had just finalized.
    if (this != &other) {
        sqlite3_finalize(_stmt);
        _db = std::exchange(other._db, nullptr);
        _stmt = std::exchange(other._stmt, nullptr);
    }
    return *this;
}

void SqlCipherStatement::Fail(int resultCode) const {
    // The connection's message belongs to the last failed call, which is this one.
    std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(resultCode);
    // The mask reduces an extended code to its primary one: 2067, a unique constraint, becomes 19,
    // the general constraint code.
    throw SqlCipherError(SqlCipherError::KindOf(resultCode), message, resultCode & 0xff);
}

SqlCipherStatement& SqlCipherStatement::Bind(int index, int value) {
    if (int rc = sqlite3_bind_int(_stmt, index, value); rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

SqlCipherStatement& SqlCipherStatement::Bind(int index, int64_t value) {
    if (int rc = sqlite3_bind_int64(_stmt, index, value); rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

SqlCipherStatement& SqlCipherStatement::Bind(int index, double value) {
    if (int rc = sqlite3_bind_double(_stmt, index, value); rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

SqlCipherStatement& SqlCipherStatement::Bind(int index, std::string_view text) {
    // A default string_view has no data pointer, and SQLite binds a null
    // pointer as NULL; the empty text must stay a value.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT has SQLite copy the bytes during the call, so the caller's text may be gone
    // before Step.
    if (int rc = sqlite3_bind_text(_stmt, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

SqlCipherStatement& SqlCipherStatement::Bind(int index, std::span<const std::uint8_t> bytes) {
    // Same trap as text: no bytes would otherwise be stored as NULL.
    int rc = bytes.empty()
                 ? sqlite3_bind_zeroblob(_stmt, index, 0)
                 : sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

SqlCipherStatement& SqlCipherStatement::BindNull(int index) {
    if (int rc = sqlite3_bind_null(_stmt, index); rc != SQLITE_OK) {
        Fail(rc);
    }
    return *this;
}

bool SqlCipherStatement::Step() {
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Leave the statement reusable after a failed step (a constraint, a busy
    // file); the message is taken first, since the reset may replace it.
    std::string message = sqlite3_errmsg(_db);
    sqlite3_reset(_stmt);
    throw SqlCipherError(SqlCipherError::KindOf(rc), message, rc & 0xff);
}

// Rows that do come are stepped over and dropped.
void SqlCipherStatement::Run() {
    while (Step()) {
    }
}

// sqlite3_reset alone keeps the bindings; clearing them makes a parameter left unbound NULL
// instead of the previous run's value.
void SqlCipherStatement::Reset() {
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

// Ask before reading the column: once a read has converted the value, SQLite leaves the reported
// type undefined.
bool SqlCipherStatement::IsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

// NULL reads as 0 here, as in the other numeric readers; only IsNull tells the two apart.
int SqlCipherStatement::Int(int column) const {
    return sqlite3_column_int(_stmt, column);
}

int64_t SqlCipherStatement::Int64(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

double SqlCipherStatement::Double(int column) const {
    return sqlite3_column_double(_stmt, column);
}

std::string SqlCipherStatement::Text(int column) const {
    // The text is fetched before its size, because fetching may convert the value and the size
    // must describe the converted form. Building the string from the size keeps embedded zero
    // bytes, and the copy outlives the next step.
    const auto* text = sqlite3_column_text(_stmt, column);
    int size = sqlite3_column_bytes(_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

std::vector<std::uint8_t> SqlCipherStatement::Blob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(_stmt, column));
    int size = sqlite3_column_bytes(_stmt, column);
    // SQLite gives a null pointer for a blob of no bytes as well as for NULL, so both come back as
    // an empty vector.
    return bytes ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>();
}

} // namespace Pellan::Morsk::DB
