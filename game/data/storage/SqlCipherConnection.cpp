#include "game/data/storage/SqlCipherConnection.h"

// The only file that keys a database, so the only one that needs the cipher's
// declarations.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <utility>

#include "game/data/storage/SqlCipherError.h"

namespace Pellan::Morsk::DB {

SqlCipherConnection::~SqlCipherConnection() {
    Close();
}

SqlCipherConnection::SqlCipherConnection(SqlCipherConnection&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _path(std::move(other._path)) {}

SqlCipherConnection& SqlCipherConnection::operator=(SqlCipherConnection&& other) noexcept {
    if (this != &other) {
        Close();
        _db = std::exchange(other._db, nullptr);
        _path = std::move(other._path);
    }
    return *this;
}

void SqlCipherConnection::Open(const std::string& path, std::string_view passPhrase) {
    Close();
    if (passPhrase.empty()) {
        throw SqlCipherError(SqlCipherError::Kind::Failed, "an empty pass phrase would leave the file unencrypted");
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw SqlCipherError(SqlCipherError::Kind::Failed, message, rc & 0xff);
    }
    _db = db;
    _path = path;
    try {
        // A plain SQLite answers nothing here and would ignore the key below,
        // writing the player's values in the clear.
        if (CipherVersion().empty()) {
            throw SqlCipherError(SqlCipherError::Kind::NoEncryption,
                                 "the SQLite library in use has no cipher (PRAGMA cipher_version is empty)");
        }
        rc = sqlite3_key(_db, passPhrase.data(), static_cast<int>(passPhrase.size()));
        if (rc != SQLITE_OK) {
            throw SqlCipherError(SqlCipherError::Kind::Failed, sqlite3_errmsg(_db), rc & 0xff);
        }
        SqlCipherStatement probe(_db, "SELECT count(*) FROM sqlite_master");
        probe.Run();
        // Write-ahead logging with normal syncing: a commit costs no sync of
        // its own (about 50 us instead of 10 ms, which a set during a frame
        // would feel), and neither a crash of the game nor a power cut can
        // damage the file; a power cut can lose the last commits. Set only
        // once the pass phrase is proven, so a foreign file stays untouched.
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
    } catch (...) {
        Close();
        throw;
    }
}

void SqlCipherConnection::Close() {
    if (_db) {
        // The _v2 form waits for statements still alive instead of failing.
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    _path.clear();
}

void SqlCipherConnection::Execute(std::string_view sql) {
    if (!_db) {
        throw SqlCipherError(SqlCipherError::Kind::NotOpen, "the database is not open");
    }
    char* error = nullptr;
    std::string text(sql);
    int rc = sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw SqlCipherError(SqlCipherError::KindOf(rc), message, rc & 0xff);
    }
}

SqlCipherStatement SqlCipherConnection::Prepare(std::string_view sql) {
    return SqlCipherStatement(_db, sql);
}

std::string SqlCipherConnection::LibraryVersion() {
    auto query = Prepare("SELECT sqlite_version()");
    return query.Step() ? query.Text(0) : std::string();
}

void SqlCipherConnection::Checkpoint() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string SqlCipherConnection::CipherVersion() {
    auto query = Prepare("PRAGMA cipher_version");
    return query.Step() ? query.Text(0) : std::string();
}

SqlCipherTransaction::SqlCipherTransaction(SqlCipherConnection& connection) : _connection(connection) {
    _connection.Execute("BEGIN");
}

SqlCipherTransaction::~SqlCipherTransaction() {
    if (!_done) {
        try {
            _connection.Execute("ROLLBACK");
        } catch (const SqlCipherError&) {
            // Some failures end the transaction themselves; nothing is left to undo.
        }
    }
}

void SqlCipherTransaction::Commit() {
    _connection.Execute("COMMIT");
    _done = true;
}

} // namespace Pellan::Morsk::DB
