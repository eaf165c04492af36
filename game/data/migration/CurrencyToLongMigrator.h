/*
 * Declares a one-time migration whose key decides, through CanRun, whether it still has to run.
 */
#pragma once

#include "game/data/migration/MigratorBase.h"

namespace Game::Data::Migration {

// The balances were once 32-bit counts in the key-value database.
class CurrencyToLongMigrator final : public MigratorBase {
public:
    // Stored with the player's data, so a changed text would make the migration run again.
    static constexpr const char* MigratorKey = "migrator_2.25_currency_long";

    std::optional<std::string> Key() const override { return MigratorKey; }
    const char* Name() const override { return "CurrencyToLongMigrator"; }
    bool CanRun(const MigratorData& migratorData) const override { return KeyNotCompleted(migratorData); }
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;
};

} // namespace Game::Data::Migration
