#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Pellan::Morsk::DB {

// One prepared statement of an SqlCipherConnection. Values reach the SQL only
// through the Bind calls, never through the text, so no key or value can
// change what a statement does. Failures throw SqlCipherError.
class SqlCipherStatement {
public:
    SqlCipherStatement(sqlite3* db, std::string_view sql);
    ~SqlCipherStatement();
    SqlCipherStatement(SqlCipherStatement&& other) noexcept;
    SqlCipherStatement& operator=(SqlCipherStatement&& other) noexcept;
    SqlCipherStatement(const SqlCipherStatement&) = delete;
    SqlCipherStatement& operator=(const SqlCipherStatement&) = delete;

    // Parameters are numbered from 1, as in SQL. Empty text and empty bytes
    // stay empty values; only BindNull binds null.
    SqlCipherStatement& Bind(int index, int value);
    SqlCipherStatement& Bind(int index, int64_t value);
    SqlCipherStatement& Bind(int index, double value);
    SqlCipherStatement& Bind(int index, std::string_view text);
    SqlCipherStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqlCipherStatement& Bind(int index, std::span<const std::uint8_t> bytes);
    SqlCipherStatement& BindNull(int index);

    // Steps once; true while a row is available.
    bool Step();
    // Steps to the end, for statements without rows.
    void Run();
    // Ready to run again; bindings are cleared.
    void Reset();

    // Columns of the current row, numbered from 0.
    bool IsNull(int column) const;
    int Int(int column) const;
    int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    [[noreturn]] void Fail(int resultCode) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
};

} // namespace Pellan::Morsk::DB
