#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellan::Morsk::DB {

class SqlCipherConnection;

// The rows of a new player's key-value table while its file is still being
// keyed: a first start's file holds nothing but this start's own values, so
// the start can read and write them here, with the file's semantics (a
// column per kind, a new row's zeros and nulls, empty values apart from
// none), and hand them to the file once it is open.
class StagedPrefsRows {
public:
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::vector<std::uint8_t> GetBlob(std::string_view key, std::vector<std::uint8_t> defaultValue) const;

    void SetInt(std::string_view key, int value) { RowOf(key).intValue = value; }
    void SetFloat(std::string_view key, float value) { RowOf(key).floatValue = value; }
    void SetBool(std::string_view key, bool value) { RowOf(key).boolValue = value; }
    void SetString(std::string_view key, std::string_view value) { RowOf(key).stringValue = std::string(value); }
    void SetBlob(std::string_view key, std::span<const std::uint8_t> value);

    bool HasKey(std::string_view key) const { return _rows.find(key) != _rows.end(); }
    void Delete(std::string_view key);
    void Clear() { _rows.clear(); }
    std::size_t Count() const { return _rows.size(); }

    // Inserts every row into the file's table, inside the caller's
    // transaction: the table must be there and hold none of these keys.
    void WriteTo(SqlCipherConnection& db) const;

private:
    struct Row {
        int intValue = 0;
        bool boolValue = false;
        std::optional<std::string> stringValue;
        float floatValue = 0.0f;
        std::optional<std::vector<std::uint8_t>> blobValue;
    };
    Row& RowOf(std::string_view key);
    const Row* Find(std::string_view key) const;

    std::map<std::string, Row, std::less<>> _rows;
};

} // namespace Pellan::Morsk::DB
