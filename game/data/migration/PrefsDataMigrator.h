#pragma once

#include <string_view>

namespace Pellan::Morsk::DB {
class DataBaseService;
}

namespace Game::Data {

// Hands the engine's preference store, the oldest storage, over to the
// key-value database: each container names the keys it had there.
class PrefsDataMigrator {
public:
    explicit PrefsDataMigrator(Pellan::Morsk::DB::DataBaseService& db) : _db(db) {}

    // When the preference store holds the key: its value into the database's
    // int, float or string of the same key, and the key out of the store.
    void ReSaveInt(std::string_view key, int defaultValue = 0);
    void ReSaveFloat(std::string_view key, float defaultValue = 0.0f);
    void ReSaveString(std::string_view key, std::string_view defaultValue = "");

    Pellan::Morsk::DB::DataBaseService& Db() { return _db; }

private:
    Pellan::Morsk::DB::DataBaseService& _db;
};

} // namespace Game::Data
