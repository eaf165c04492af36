#pragma once

#include <string>

#include "game/battle/player/types/PlayerFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class VehicleConfigurationData;
class VehiclePurchaseConfigurationData;
class VehicleUnlockConfigurationData;
class VehicleUpgradeConfigurationDeserialized;
class PurchaseConfigDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Menus {

// What the sharded armory reads of the configuration, in one place. Each
// answer is none before the configuration has started, and for a vehicle
// the section does not list.
class ShardedArmoryConfig {
public:
    using Config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

    // The meta scene's, else the newest manager.
    static Config* Find();
    static bool IsActive(Config* config);
    static const Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData*
    Unlock(Config* config, const std::string& vehicleId);
    static const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData*
    Vehicle(Config* config, const std::string& vehicleId);
    static const Pellan::PellanKeltaIntegration::Load::VehiclePurchaseConfigurationData*
    Purchase(Config* config, const std::string& vehicleId);
    static const Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfigurationDeserialized*
    Upgrades(Config* config);
    static const Player::VehicleUpgradeConfigurationData* UpgradeData(Config* config, const std::string& vehicleId);
    static const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* Products(Config* config);
};

} // namespace Game::Menus
