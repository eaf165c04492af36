/*
 * Puts a migration's own CanRun in front of its work, so false means either that it was skipped or
 * that it ran and changed nothing.
 */
#include "game/data/migration/MigratorBase.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"

namespace Game::Data::Migration {

bool MigratorBase::OnMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    if (!CanRun(dataManager.Get<MigratorData>())) {
        return false;
    }
    return RunMigration(dataManager, db);
}

bool MigratorBase::KeyNotCompleted(const MigratorData& migratorData) const {
    const std::optional<std::string> key = Key();
    // Without a key this is false, so a keyless migration needs another CanRun.
    return key && !migratorData.IsCompleted(*key);
}

} // namespace Game::Data::Migration
