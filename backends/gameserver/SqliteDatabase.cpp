/*
 * Wraps a SQLite connection, its prepared statements and its transactions in objects that release
 * them on destruction. Failed opens, statements and bindings become SqliteError, built from the
 * connection's last message and code, so these are read right after the failing call. Statements
 * and transactions keep a reference to their database, which must outlive them.
 */
#include "backends/gameserver/SqliteDatabase.h"

#include <sqlite3.h>

namespace backends {

bool SqliteError::IsDamage() const {
    return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT;
}

SqliteError SqliteError::Damaged(const std::string& message) {
    return SqliteError(message, SQLITE_CORRUPT);
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // SQLite may hand back a handle even when opening fails. It has to be closed, but only
        // after its message was copied; closing null does nothing.
        sqlite3_close(db);
        // The low byte is the primary code: the extended read error 266 becomes 10, SQLITE_IOERR.
        throw SqliteError(message, rc & 0xFF);
    }
    _db = db;
    sqlite3_busy_timeout(_db, 5000);
    sqlite3_extended_result_codes(_db, 1);
}

void SqliteDatabase::Close() {
    if (_db) {
        // With statements still unfinalized, this form puts off the real close until the last of
        // them is finalized.
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void SqliteDatabase::Exec(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a terminated string, which a view does not promise.
    std::string text(sql);
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : LastError();
        sqlite3_free(error);
        throw SqliteError(message, LastCode());
    }
}

std::string SqliteDatabase::LastError() const {
    return _db ? sqlite3_errmsg(_db) : "database is not open";
}

int SqliteDatabase::LastCode() const {
    return _db ? sqlite3_extended_errcode(_db) & 0xFF : 0;
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK) {
        throw SqliteError(db.LastError(), db.LastCode());
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_stmt);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        throw SqliteError(_db.LastError(), _db.LastCode());
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) {
        throw SqliteError(_db.LastError(), _db.LastCode());
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(_stmt, index) != SQLITE_OK) {
        throw SqliteError(_db.LastError(), _db.LastCode());
    }
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    throw SqliteError(_db.LastError(), _db.LastCode());
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(_stmt);
    // sqlite3_reset keeps the bound values. Clearing them turns parameters not bound again into
    // NULL, not leftovers of the last run.
    sqlite3_clear_bindings(_stmt);
}

std::string SqliteStatement::Text(int column) const {
    // Fetch the text before its size: the first call may convert the value, and the size must be
    // that of the converted text. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = sqlite3_column_text(_stmt, column);
    int size = sqlite3_column_bytes(_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : _db(db) {
    // Takes the write lock now, so a conflict with another writer shows here and not halfway
    // through the work.
    _db.Exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_done) {
        try {
            _db.Exec("ROLLBACK");
        } catch (const SqliteError&) {
            // The failed statement may already have ended the transaction.
        }
    }
}

void SqliteTransaction::Commit() {
    _db.Exec("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still tries to roll back.
    _done = true;
}

} // namespace backends
