#include "game/data/migration/SubmarineDataInitializer.h"

#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"

namespace Game::Data::Migration {

bool SubmarineDataInitializer::CanRun(const MigratorData& migratorData) const {
    static_cast<void>(migratorData);
    return true;
}

bool SubmarineDataInitializer::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    static_cast<void>(db);
    const std::shared_ptr<Player::VehicleBlueprintContainer> blueprints = Player::VehicleBlueprintContainer::GetInstance();
    // Empty only for a missing or empty list: a list without a vehicle
    // marked default serves its first one.
    const std::string defaultId = blueprints ? blueprints->DefaultId() : std::string();
    if (defaultId.empty()) {
        // Selecting nothing would leave the player without a vehicle to sail.
        kit::Log::Error("SubmarineDataInitializer: the vehicle list names no default vehicle; the player's vehicles "
                        "stay as they are");
        return false;
    }
    VehicleData& vehicles = dataManager.Get<VehicleData>();
    if (vehicles.IsUnlocked(defaultId) && vehicles.SelectedVehicleId && blueprints->Contains(*vehicles.SelectedVehicleId)) {
        return false;
    }
    vehicles.SetUnlocked(defaultId);
    vehicles.SetSelectedVehicle(defaultId);
    kit::Log::Info("SubmarineDataInitializer: the default vehicle " + defaultId + " is unlocked and selected");
    return true;
}

} // namespace Game::Data::Migration
