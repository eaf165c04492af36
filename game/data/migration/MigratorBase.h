#pragma once

#include <optional>
#include <string>

namespace Pellan::Morsk::DB {
class DataBaseService;
}

namespace Game::Data {
class DataManager;
class MigratorData;
} // namespace Game::Data

namespace Game::Data::Migration {

// One versioned migration of older saved state. A migration with a key runs
// until its key is completed in MigratorData; one without runs at every start.
// Migrators keep no state: they are made anew for every pass.
class MigratorBase {
public:
    virtual ~MigratorBase() = default;

    virtual std::optional<std::string> Key() const { return std::nullopt; }
    // The class name, for the log when the migration fails.
    virtual const char* Name() const = 0;
    virtual bool CanRun(const MigratorData& migratorData) const = 0;
    // True when it changed the player's data.
    virtual bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) = 0;

    // CanRun with the manager's MigratorData, then RunMigration; false when it
    // did not run.
    bool OnMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db);

protected:
    // The key is not completed yet.
    bool KeyNotCompleted(const MigratorData& migratorData) const;
};

} // namespace Game::Data::Migration
