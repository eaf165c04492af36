/*
 * Declares the keyed migration that brings old experience values into ProgressData.
 */
#pragma once

#include "game/data/migration/MigratorBase.h"

namespace Game::Data::Migration {

// Experience was once a 32-bit count in the key-value database.
class XpToLongMigrator final : public MigratorBase {
public:
    // This text is what marks the migration as completed in a player's data, so changing it would
    // make the migration run again.
    static constexpr const char* MigratorKey = "migrator_2.25_xp_long";

    std::optional<std::string> Key() const override { return MigratorKey; }
    const char* Name() const override { return "XpToLongMigrator"; }
    bool CanRun(const MigratorData& migratorData) const override { return KeyNotCompleted(migratorData); }
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;
};

} // namespace Game::Data::Migration
