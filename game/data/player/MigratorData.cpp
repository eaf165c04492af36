/*
 * Keeps the list of finished migrations and brings over the flags that an older database held
 * under the same keys. Migrated flags pass through SetCompleted, which keeps the list free of
 * duplicates and marks the container dirty until a cloud write succeeds.
 */
#include "game/data/player/MigratorData.h"

#include <algorithm>

#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void MigratorData::SetCompleted(const std::string& key) {
    if (!IsCompleted(key)) {
        _completedMigrators.push_back(key);
    }
    // Outside the check, so completing a key that is already listed still marks the container
    // dirty.
    SetDirty();
}

bool MigratorData::IsCompleted(const std::string& key) const {
    return std::find(_completedMigrators.begin(), _completedMigrators.end(), key) != _completedMigrators.end();
}

const std::vector<std::string>& MigratorData::MigratorKeys() {
    // Each string is both the old database key and the text saved in the list; a changed spelling
    // would make a finished migration look undone.
    static const std::vector<std::string> keys = {"migrator_2.24_torpedoNames", "migrator_2.25_xp_long",
                                                  "migrator_2.25_currency_long", "migrator_2.26_gun_upgrades",
                                                  "migrator_2.30_separated_upgrades"};
    return keys;
}

void MigratorData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void MigratorData::SqlDataMigrate(SqlDataMigrator& migrator) {
    for (const std::string& key : MigratorKeys()) {
        // An absent flag reads as false and leaves the key out of the list.
        if (migrator.Db.GetBool(key, false)) {
            SetCompleted(key);
        }
    }
}

void MigratorData::Describe(kit::TypeBuilder<MigratorData>& t) {
    t.Name("Game.Data.MigratorData").Base<DataContainer>();
    t.Json("completed_migrators", &MigratorData::_completedMigrators);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::MigratorData)
