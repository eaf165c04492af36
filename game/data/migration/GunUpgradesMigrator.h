#pragma once

#include "game/data/migration/MigratorBase.h"

namespace Game::Data::Migration {

// The machine-gun and gatling upgrades start from the shared gun levels.
class GunUpgradesMigrator final : public MigratorBase {
public:
    static constexpr const char* MigratorKey = "migrator_2.26_gun_upgrades";

    std::optional<std::string> Key() const override { return MigratorKey; }
    const char* Name() const override { return "GunUpgradesMigrator"; }
    bool CanRun(const MigratorData& migratorData) const override { return KeyNotCompleted(migratorData); }
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;
};

} // namespace Game::Data::Migration
