#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backends {

// A failed SQLite call; the message carries SQLite's own text, the code its
// primary result code (0 when not known).
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& message, int code = 0) : std::runtime_error(message), _code(code) {}
    int Code() const { return _code; }
    // The file is not a database or its content is broken (SQLITE_NOTADB,
    // SQLITE_CORRUPT), rather than out of reach (permissions, locks, disk).
    bool IsDamage() const;
    // A damage our own checks found (the quick check).
    static SqliteError Damaged(const std::string& message);

private:
    int _code;
};

class SqliteDatabase;

// One prepared statement. Values are always bound, never pasted into the SQL
// text, so nothing a client sends can change what a statement does.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in SQL.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& BindNull(int index);

    // Steps once; true while a row is available.
    bool Step();
    // Steps to the end; for statements without rows.
    void Run();
    void Reset();

    std::string Text(int column) const;
    int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    SqliteDatabase& _db;
    sqlite3_stmt* _stmt = nullptr;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when missing) the file. Throws SqliteError.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return _db != nullptr; }

    // For fixed SQL without parameters (schema, pragmas, transactions).
    void Exec(std::string_view sql);
    std::string LastError() const;
    // The primary result code of the last failed call.
    int LastCode() const;
    sqlite3* Handle() const { return _db; }

private:
    sqlite3* _db = nullptr;
};

// BEGIN IMMEDIATE on construction; rolls back unless Commit was called.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteDatabase& _db;
    bool _done = false;
};

} // namespace backends
