/*
 * Copies the player's global upgrade levels to every unlocked vehicle, once the configuration has
 * separated upgrades switched on. The levels are read first, then written per vehicle, and only
 * then is the key completed. Both early exits leave the key open, so the copy is put off and not
 * lost.
 */
#include "game/data/migration/SeparatedUpgradesMigrator.h"

#include <array>

#include "game/battle/player/types/UpgradeTypes.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"

namespace Game::Data::Migration {

bool SeparatedUpgradesMigrator::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    static_cast<void>(db);
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    // A configuration given through UseConfig wins over the running one.
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        // Unmarked, like the switch off: asked again at the next start.
        kit::Log::Error("SeparatedUpgradesMigrator: no configuration to read the separated upgrades switch from; "
                        "asked again at the next start");
        return false;
    }
    if (!config->Get<Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2>().SeparatedUpgrades) {
        // Not marked: asked again at every start until the feature is on.
        return false;
    }
    UpgradeData& upgrades = dataManager.Get<UpgradeData>();
    const auto& types = Pellan::PellanKeltaIntegration::UpgradeTypes;
    // All levels are taken before the first write, so each vehicle gets the same numbers: a global
    // level of 3 becomes 3 on both of two vehicles.
    std::array<int32_t, Pellan::PellanKeltaIntegration::UpgradeTypes.size()> levels{};
    for (size_t i = 0; i < types.size(); ++i) {
        levels[i] = upgrades.Get(types[i]);
    }
    for (const std::string& vehicleId : dataManager.Get<VehicleData>().UnlockedVehicles()) {
        for (size_t i = 0; i < types.size(); ++i) {
            upgrades.Set(types[i], levels[i], vehicleId);
        }
    }
    // Completed even when no vehicle is unlocked, as the loop then simply copies nothing.
    dataManager.Get<MigratorData>().SetCompleted(MigratorKey);
    return true;
}

} // namespace Game::Data::Migration
