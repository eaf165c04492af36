/*
 * Has the ammunition container rename its own maps, then completes the key.
 */
#include "game/data/migration/TorpedoNamesMigrator.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"

namespace Game::Data::Migration {

bool TorpedoNamesMigrator::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    static_cast<void>(db);
    // Passes itself along so that the container can use GetWithUpdatedNames; if this throws, the
    // key stays open.
    dataManager.Get<PlayerAmmoInventoryData>().Migrate(*this);
    dataManager.Get<MigratorData>().SetCompleted(MigratorKey);
    return true;
}

} // namespace Game::Data::Migration
