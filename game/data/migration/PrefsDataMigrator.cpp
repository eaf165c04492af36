/*
 * Moves single values from the preference store into the database under an unchanged key, with one
 * method for each value type.
 */
#include "game/data/migration/PrefsDataMigrator.h"

#include "engine/device/PlayerPrefs.h"
#include "game/data/storage/DataBaseService.h"

namespace Game::Data {

void PrefsDataMigrator::ReSaveInt(std::string_view key, int defaultValue) {
    // A missing key leaves the database alone, so a second call cannot replace a moved value with
    // the default.
    if (engine::PlayerPrefs::HasKey(key)) {
        _db.SetInt(key, engine::PlayerPrefs::GetInt(key, defaultValue));
        // Deleted last, since the line above still reads it.
        engine::PlayerPrefs::DeleteKey(key);
    }
}

void PrefsDataMigrator::ReSaveFloat(std::string_view key, float defaultValue) {
    if (engine::PlayerPrefs::HasKey(key)) {
        _db.SetFloat(key, engine::PlayerPrefs::GetFloat(key, defaultValue));
        engine::PlayerPrefs::DeleteKey(key);
    }
}

void PrefsDataMigrator::ReSaveString(std::string_view key, std::string_view defaultValue) {
    if (engine::PlayerPrefs::HasKey(key)) {
        _db.SetString(key, engine::PlayerPrefs::GetString(key, defaultValue));
        engine::PlayerPrefs::DeleteKey(key);
    }
}

} // namespace Game::Data
