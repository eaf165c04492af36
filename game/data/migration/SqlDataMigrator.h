#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/Json.h"

namespace Pellan::Morsk::DB {
class DataBaseService;
}

namespace Game::Data {

class DataContainer;
class MigratorData;

// Brings the encrypted key-value database's player state into the data
// containers, once per player: each container overwrites its members from
// the database keys it used to live in.
//
// A player who already has stored copies (a returning player whose
// MigratorData never got the key) must not lose them to an empty database:
// the readers below give the database's value when the key has one, and
// otherwise the member as loaded for a container that was loaded from a
// stored copy, the listed default for any other.
class SqlDataMigrator {
public:
    static constexpr const char* Key = "migrator_2.26_sql_data";

    explicit SqlDataMigrator(Pellan::Morsk::DB::DataBaseService& db) : Db(db) {}

    // The containers that were filled from a stored copy at this start.
    void UseLoaded(std::set<const DataContainer*> loaded) { _loaded = std::move(loaded); }
    bool WasLoaded(const DataContainer& container) const { return _loaded.contains(&container); }

    // The SQL-data key is not completed yet.
    static bool CanRun(const MigratorData& migratorData);
    // SqlDataMigrate on every container in order, then the key completed on
    // the first MigratorData.
    void Run(const std::vector<DataContainer*>& containers);

    int32_t Int(const DataContainer& owner, std::string_view key, int32_t loaded, int32_t defaultValue) const;
    float Float(const DataContainer& owner, std::string_view key, float loaded, float defaultValue) const;
    bool Bool(const DataContainer& owner, std::string_view key, bool loaded, bool defaultValue) const;
    // A string key without text has no value.
    std::optional<std::string> String(const DataContainer& owner, std::string_view key,
                                      std::optional<std::string> loaded) const;
    // The key's text as a decimal number; text that is not one is logged and
    // counts as no value.
    int64_t LongFromText(const DataContainer& owner, std::string_view key, int64_t loaded,
                         int64_t defaultValue) const;
    // The key's text as JSON of the member's type. No text, or unreadable
    // JSON (logged), is no value: the member is kept when loaded, else a new
    // empty value.
    template <class T> void Json(const DataContainer& owner, std::string_view key, T& member) const {
        const std::optional<std::string> text = Text(key);
        if (text) {
            T value{};
            kit::JsonReadOptions options;
            options.source = std::string(key);
            options.replaceMaps = true;
            const kit::JsonResult result = kit::Json::Populate(*text, value, options);
            if (result.Ok()) {
                member = std::move(value);
                return;
            }
            LogUnreadable(key);
        }
        if (!WasLoaded(owner)) {
            member = T{};
        }
    }

    Pellan::Morsk::DB::DataBaseService& Db;

private:
    std::optional<std::string> Text(std::string_view key) const;
    static void LogUnreadable(std::string_view key);

    std::set<const DataContainer*> _loaded;
};

} // namespace Game::Data
