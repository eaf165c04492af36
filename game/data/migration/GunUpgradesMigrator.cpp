/*
 * Marks its key completed and then has UpgradeData transfer the gun upgrades; it reads nothing
 * from the database and reports a change every time it runs.
 */
#include "game/data/migration/GunUpgradesMigrator.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/UpgradeData.h"

namespace Game::Data::Migration {

bool GunUpgradesMigrator::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    static_cast<void>(db);
    dataManager.Get<MigratorData>().SetCompleted(MigratorKey);
    dataManager.Get<UpgradeData>().TransferGunUpgrades();
    return true;
}

} // namespace Game::Data::Migration
