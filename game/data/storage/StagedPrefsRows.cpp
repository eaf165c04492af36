/*
 * Keeps key-value rows in memory, one per key with a column for each kind, and writes them out as
 * SQL inserts. A setter creates a missing row and changes one column, so a key can hold several
 * kinds at once. Getters look up without creating anything, and WriteTo leaves the rows staged.
 */
#include "game/data/storage/StagedPrefsRows.h"

#include "game/data/storage/PlayerPrefsData.h"
#include "game/data/storage/SqlCipherConnection.h"

namespace Pellan::Morsk::DB {

// Looks up by view first, so a string is built only for a new key.
StagedPrefsRows::Row& StagedPrefsRows::RowOf(std::string_view key) {
    auto found = _rows.find(key);
    if (found == _rows.end()) {
        found = _rows.emplace(std::string(key), Row{}).first;
    }
    return found->second;
}

const StagedPrefsRows::Row* StagedPrefsRows::Find(std::string_view key) const {
    auto found = _rows.find(key);
    return found == _rows.end() ? nullptr : &found->second;
}

// The default stands in for a missing row only: after SetString("a", "x"), GetInt("a", 5) returns
// 0, the new row's integer.
int StagedPrefsRows::GetInt(std::string_view key, int defaultValue) const {
    const Row* row = Find(key);
    return row ? row->intValue : defaultValue;
}

float StagedPrefsRows::GetFloat(std::string_view key, float defaultValue) const {
    const Row* row = Find(key);
    return row ? row->floatValue : defaultValue;
}

bool StagedPrefsRows::GetBool(std::string_view key, bool defaultValue) const {
    const Row* row = Find(key);
    return row ? row->boolValue : defaultValue;
}

// Unlike a number, the text can be unset in a row that exists, and the default then applies too. A
// text set to empty is returned as empty.
std::string StagedPrefsRows::GetString(std::string_view key, std::string_view defaultValue) const {
    const Row* row = Find(key);
    return row && row->stringValue ? *row->stringValue : std::string(defaultValue);
}

std::vector<std::uint8_t> StagedPrefsRows::GetBlob(std::string_view key, std::vector<std::uint8_t> defaultValue) const {
    const Row* row = Find(key);
    return row && row->blobValue ? *row->blobValue : std::move(defaultValue);
}

void StagedPrefsRows::SetBlob(std::string_view key, std::span<const std::uint8_t> value) {
    RowOf(key).blobValue = std::vector<std::uint8_t>(value.begin(), value.end());
}

void StagedPrefsRows::Delete(std::string_view key) {
    if (auto found = _rows.find(key); found != _rows.end()) {
        _rows.erase(found);
    }
}

void StagedPrefsRows::WriteTo(SqlCipherConnection& db) const {
    using P = PlayerPrefsData;
    // SQL cannot bind table or column names, so these are joined into the text; the row's own
    // values go through Bind.
    std::string sql = "INSERT INTO ";
    for (std::string_view part : {P::TableName, std::string_view(" ("), P::Key, std::string_view(", "), P::InValue,
                                  std::string_view(", "), P::BoolValue, std::string_view(", "), P::StringValue,
                                  std::string_view(", "), P::FloatValue, std::string_view(", "), P::BlobValue,
                                  std::string_view(") VALUES (?, ?, ?, ?, ?, ?)")}) {
        sql += part;
    }
    for (const auto& [key, row] : _rows) {
        // A fresh statement for each row has no old bindings and needs no Reset. A throw here
        // leaves the earlier inserts to the caller's transaction.
        auto insert = db.Prepare(sql);
        insert.Bind(1, std::string_view(key)).Bind(2, row.intValue).Bind(3, row.boolValue ? 1 : 0);
        if (row.stringValue) {
            insert.Bind(4, std::string_view(*row.stringValue));
        } else {
            // Null keeps a text never set apart from an empty one, which Bind stores as a value.
            insert.BindNull(4);
        }
        // Widening a float to double is exact, so narrowing it again gives the same float.
        insert.Bind(5, static_cast<double>(row.floatValue));
        if (row.blobValue) {
            insert.Bind(6, std::span<const std::uint8_t>(*row.blobValue));
        } else {
            insert.BindNull(6);
        }
        insert.Run();
    }
}

} // namespace Pellan::Morsk::DB
