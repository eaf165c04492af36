/*
 * Builds the list of migrators and runs them one after another on the same DataManager and
 * database. The short overload uses the fixed list, while the other takes a list from the caller,
 * as the tests do. The first exception ends the pass.
 */
#include "game/data/migration/MigrationManager.h"

#include <stdexcept>
#include <string>

#include "game/data/migration/CurrencyToLongMigrator.h"
#include "game/data/migration/GunUpgradesMigrator.h"
#include "game/data/migration/SeparatedUpgradesMigrator.h"
#include "game/data/migration/SubmarineDataInitializer.h"
#include "game/data/migration/TorpedoNamesMigrator.h"
#include "game/data/migration/XpToLongMigrator.h"
#include "kit/core/Log.h"

namespace Game::Data::Migration {

std::vector<std::unique_ptr<MigratorBase>> MigrationManager::Migrators() {
    std::vector<std::unique_ptr<MigratorBase>> migrators;
    migrators.push_back(std::make_unique<TorpedoNamesMigrator>());
    migrators.push_back(std::make_unique<SubmarineDataInitializer>());
    migrators.push_back(std::make_unique<XpToLongMigrator>());
    migrators.push_back(std::make_unique<CurrencyToLongMigrator>());
    migrators.push_back(std::make_unique<GunUpgradesMigrator>());
    migrators.push_back(std::make_unique<SeparatedUpgradesMigrator>());
    return migrators;
}

bool MigrationManager::RunMigrations(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    return RunMigrations(Migrators(), dataManager, db);
}

bool MigrationManager::RunMigrations(const std::vector<std::unique_ptr<MigratorBase>>& migrators,
                                     DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    bool any = false;
    for (const auto& migrator : migrators) {
        try {
            // The call stands to the left of the ||. With any first, short-circuiting would skip
            // each migrator after the first one that changed something.
            any = migrator->OnMigration(dataManager, db) || any;
        } catch (const std::exception& e) {
            const std::string message = std::string("Migration ") + migrator->Name() + " failed: " + e.what();
            kit::Log::Error(message);
            // Migrators that already ran keep their changes; nothing is rolled back here.
            throw std::runtime_error(message);
        }
    }
    return any;
}

} // namespace Game::Data::Migration
