#pragma once

#include <string>
#include <string_view>

#include "game/data/storage/SqlCipherStatement.h"

struct sqlite3;

namespace Pellan::Morsk::DB {

// An encrypted SQLite file held open, in write-ahead-log mode. Move-only;
// closing (or destruction) releases the file, and the last connection to
// close folds the log back into it. Failures throw SqlCipherError.
class SqlCipherConnection {
public:
    SqlCipherConnection() = default;
    ~SqlCipherConnection();
    SqlCipherConnection(SqlCipherConnection&& other) noexcept;
    SqlCipherConnection& operator=(SqlCipherConnection&& other) noexcept;
    SqlCipherConnection(const SqlCipherConnection&) = delete;
    SqlCipherConnection& operator=(const SqlCipherConnection&) = delete;

    // Opens the file (created when missing) with the pass phrase. The cipher
    // only checks the pass phrase when the first page is read, so Open reads
    // the schema at once: a file that does not open with it fails here with
    // Kind::NotADatabase, before anything could be written to it. A library
    // without a cipher (Kind::NoEncryption) or an empty pass phrase, which the
    // cipher takes as "no encryption", are refused before the file is touched.
    void Open(const std::string& path, std::string_view passPhrase);
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    const std::string& Path() const { return _path; }

    // For fixed SQL without values (schema, transactions); may hold several statements.
    void Execute(std::string_view sql);
    SqlCipherStatement Prepare(std::string_view sql);

    // Moves every commit from the write-ahead log into the file itself, so a
    // copy of the file alone holds everything.
    void Checkpoint();

    // The SQLite version the file is served by ("3.15.2"), and the cipher's.
    std::string LibraryVersion();
    std::string CipherVersion();

private:
    sqlite3* _db = nullptr;
    std::string _path;
};

// BEGIN on construction; rolls back unless Commit was called, so a failed
// write leaves the file as it was.
class SqlCipherTransaction {
public:
    explicit SqlCipherTransaction(SqlCipherConnection& connection);
    ~SqlCipherTransaction();
    SqlCipherTransaction(const SqlCipherTransaction&) = delete;
    SqlCipherTransaction& operator=(const SqlCipherTransaction&) = delete;
    void Commit();

private:
    SqlCipherConnection& _connection;
    bool _done = false;
};

} // namespace Pellan::Morsk::DB
