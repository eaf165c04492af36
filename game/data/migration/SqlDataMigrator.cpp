/*
 * Runs the one-time pass from the key-value database into the containers and supplies the readers
 * they use for it. Run hands itself to each container, which calls back into the readers with its
 * key, its loaded value and a default. The set given to UseLoaded decides between those last two,
 * so it has to be in place before Run.
 */
#include "game/data/migration/SqlDataMigrator.h"

#include "game/data/migration/DatabaseServiceExtensions.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/MigratorData.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/core/Log.h"

namespace Game::Data {

bool SqlDataMigrator::CanRun(const MigratorData& migratorData) {
    return !migratorData.IsCompleted(Key);
}

void SqlDataMigrator::Run(const std::vector<DataContainer*>& containers) {
    for (DataContainer* container : containers) {
        container->SqlDataMigrate(*this);
    }
    // A second loop, because MigratorData is itself among the containers: the key is added after
    // its own migration, and an exception in the first loop leaves it open.
    for (DataContainer* container : containers) {
        if (auto* migratorData = dynamic_cast<MigratorData*>(container)) {
            migratorData->SetCompleted(Key);
            break;
        }
    }
}

int32_t SqlDataMigrator::Int(const DataContainer& owner, std::string_view key, int32_t loaded,
                             int32_t defaultValue) const {
    // The key's presence decides, not its value: a stored 0 beats a loaded 30. Without the key, a
    // loaded container keeps 30 and any other gets the default.
    if (Db.HasKey(key)) {
        return Db.GetInt(key, defaultValue);
    }
    return WasLoaded(owner) ? loaded : defaultValue;
}

float SqlDataMigrator::Float(const DataContainer& owner, std::string_view key, float loaded,
                             float defaultValue) const {
    if (Db.HasKey(key)) {
        return Db.GetFloat(key, defaultValue);
    }
    return WasLoaded(owner) ? loaded : defaultValue;
}

bool SqlDataMigrator::Bool(const DataContainer& owner, std::string_view key, bool loaded, bool defaultValue) const {
    if (Db.HasKey(key)) {
        return Db.GetBool(key, defaultValue);
    }
    return WasLoaded(owner) ? loaded : defaultValue;
}

std::optional<std::string> SqlDataMigrator::String(const DataContainer& owner, std::string_view key,
                                                   std::optional<std::string> loaded) const {
    if (std::optional<std::string> text = Text(key)) {
        return text;
    }
    return WasLoaded(owner) ? loaded : std::nullopt;
}

int64_t SqlDataMigrator::LongFromText(const DataContainer& owner, std::string_view key, int64_t loaded,
                                      int64_t defaultValue) const {
    if (const std::optional<std::string> text = Text(key)) {
        if (const std::optional<int64_t> value = DatabaseServiceExtensions::ParseLong(*text)) {
            return *value;
        }
        // Falls through to the loaded value or the default, as if the key had no text.
        LogUnreadable(key);
    }
    return WasLoaded(owner) ? loaded : defaultValue;
}

std::optional<std::string> SqlDataMigrator::Text(std::string_view key) const {
    // Missing and empty text look alike here, so an empty string never replaces a loaded one.
    std::string text = Db.GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

void SqlDataMigrator::LogUnreadable(std::string_view key) {
    kit::Log::Error("SqlDataMigrator: the old value under " + std::string(key) +
                    " could not be read; it is not carried over");
}

} // namespace Game::Data
