#pragma once

#include <memory>
#include <vector>

#include "game/data/migration/MigratorBase.h"

namespace Game::Data::Migration {

// The versioned migrations, in their fixed order.
class MigrationManager {
public:
    // New migrator objects, every pass.
    static std::vector<std::unique_ptr<MigratorBase>> Migrators();

    // OnMigration of every migrator in order; true when any changed the data.
    // A migrator's exception ends the pass: it is logged with the migrator's
    // name and passed on as std::runtime_error naming it.
    static bool RunMigrations(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db);
    static bool RunMigrations(const std::vector<std::unique_ptr<MigratorBase>>& migrators, DataManager& dataManager,
                              Pellan::Morsk::DB::DataBaseService& db);
};

} // namespace Game::Data::Migration
