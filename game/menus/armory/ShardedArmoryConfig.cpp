/*
 * Answers the armory's configuration questions from one manager, section by section. Find picks
 * the manager and the other methods take it as an argument; they go through the Ready check,
 * directly or by way of Upgrades, so a null or still loading manager gives null or false. No state
 * is kept here, so an answer of null may turn into data on a later call once loading is done. The
 * pointers handed back are borrowed from the configuration and are not the caller's to delete.
 */
#include "game/menus/armory/ShardedArmoryConfig.h"

#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfiguration.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/menus/main/MenuServices.h"

namespace Game::Menus {

namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// The null test has to stand first, as it guards the call behind it. Find's result can therefore
// be passed on unchecked.
bool Ready(ShardedArmoryConfig::Config* config) {
    return config && config->InitFinished();
}

} // namespace

ShardedArmoryConfig::Config* ShardedArmoryConfig::Find() {
    if (Config* config = FindMenuService<Config>()) {
        return config;
    }
    return Config::Instance();
}

// False can mean switched off or not loaded yet; this method does not tell the two apart.
bool ShardedArmoryConfig::IsActive(Config* config) {
    return Ready(config) && config->Get<Load::VehicleUpgradeConfiguration>().IsActive;
}

const Load::VehicleUnlockConfigurationData* ShardedArmoryConfig::Unlock(Config* config, const std::string& vehicleId) {
    // Starts as null, so skipping the lookup gives the same answer as an id that is not listed.
    const Load::VehicleUnlockConfigurationData* data = nullptr;
    if (Ready(config)) {
        config->Get<Load::VehicleUnlockConfiguration>().GetDeserialized().TryGetConfig(vehicleId, data);
    }
    return data;
}

const Load::VehicleConfigurationData* ShardedArmoryConfig::Vehicle(Config* config, const std::string& vehicleId) {
    const Load::VehicleConfigurationData* data = nullptr;
    if (Ready(config)) {
        config->Get<Load::VehicleConfiguration>().GetDeserialized().TryGetConfigData(vehicleId, data);
    }
    return data;
}

const Load::VehiclePurchaseConfigurationData* ShardedArmoryConfig::Purchase(Config* config,
                                                                           const std::string& vehicleId) {
    const Load::VehiclePurchaseConfigurationData* data = nullptr;
    if (Ready(config)) {
        config->Get<Load::VehiclePurchaseConfiguration>().GetDeserialized().TryGetConfigData(vehicleId, data);
    }
    return data;
}

// Takes the address of the section's own object, so the pointer is good no longer than that
// object.
const Load::VehicleUpgradeConfigurationDeserialized* ShardedArmoryConfig::Upgrades(Config* config) {
    return Ready(config) ? &config->Get<Load::VehicleUpgradeConfiguration>().GetDeserialized() : nullptr;
}

const Player::VehicleUpgradeConfigurationData* ShardedArmoryConfig::UpgradeData(Config* config,
                                                                               const std::string& vehicleId) {
    const Player::VehicleUpgradeConfigurationData* data = nullptr;
    // Upgrades already makes the readiness check, so a null section covers both a missing and an
    // unfinished manager.
    if (const Load::VehicleUpgradeConfigurationDeserialized* upgrades = Upgrades(config)) {
        upgrades->TryGetConfigurationData(vehicleId, data);
    }
    return data;
}

const Load::PurchaseConfigDeserialized* ShardedArmoryConfig::Products(Config* config) {
    return Ready(config) ? &config->Get<Load::PurchaseConfigurationV3>().GetDeserialized() : nullptr;
}

} // namespace Game::Menus
