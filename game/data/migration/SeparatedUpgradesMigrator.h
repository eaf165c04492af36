#pragma once

#include "game/data/migration/MigratorBase.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data::Migration {

// Once upgrades are kept per vehicle, every unlocked vehicle starts from the
// global levels the player had. Asked again at every start while the feature
// is off.
class SeparatedUpgradesMigrator final : public MigratorBase {
public:
    static constexpr const char* MigratorKey = "migrator_2.30_separated_upgrades";

    std::optional<std::string> Key() const override { return MigratorKey; }
    const char* Name() const override { return "SeparatedUpgradesMigrator"; }
    bool CanRun(const MigratorData& migratorData) const override { return KeyNotCompleted(migratorData); }
    // Reads the feature switch; null takes the running configuration.
    void UseConfig(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) { _config = config; }
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Data::Migration
