/*
 * Fills the experience from the old 32-bit database values, but only while the container has none.
 */
#include "game/data/migration/XpToLongMigrator.h"

#include "game/data/migration/DatabaseServiceExtensions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"

namespace Game::Data::Migration {

bool XpToLongMigrator::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    // Marked first: whatever it finds, it never runs twice.
    dataManager.Get<MigratorData>().SetCompleted(MigratorKey);
    ProgressData& progress = dataManager.Get<ProgressData>();
    // Experience already there, such as 90000 from a stored copy, wins over the database.
    if (progress.Xp >= 1) {
        return false;
    }
    const int32_t xp = db.GetInt("xp", 0);
    const int32_t lastXp = db.GetInt("lastXp", 0);
    // Only 0 means nothing to carry over; a negative, wrapped count goes on to Widen.
    if (xp == 0) {
        return false;
    }
    progress.Xp = DatabaseServiceExtensions::Widen(xp);
    progress.LastXp = DatabaseServiceExtensions::Widen(lastXp);
    return true;
}

} // namespace Game::Data::Migration
