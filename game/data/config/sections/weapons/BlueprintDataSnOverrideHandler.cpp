/*
 * Walks the ammunition and vehicle lists of the configuration and hands the arsenal the data of
 * each enabled record that carries some. The arsenal and the configuration come from the container
 * or from Use, and must be set before OnAllInitFinished, which does its work on the first call
 * only. The pointers are borrowed, so both objects have to outlive that call.
 */
#include "game/data/config/sections/weapons/BlueprintDataSnOverrideHandler.h"

#include <exception>
#include <string>

#include "game/battle/weapons/types/IArsenal.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Pellan::PellanKeltaIntegration::Load {

using RemoteConfig::ConfigManager;

void BlueprintDataSnOverrideHandler::Inject(kit::DiContainer& container) {
    _arsenal = container.TryResolve<Game::Weapons::IArsenal>();
    _config = container.TryResolve<ConfigManager>();
}

void BlueprintDataSnOverrideHandler::Use(Game::Weapons::IArsenal* arsenal, ConfigManager* config) {
    _arsenal = arsenal;
    _config = config;
}

void BlueprintDataSnOverrideHandler::OnAllInitFinished() {
    // Merging twice would be harmless for most data, but an override that
    // adds to what it finds must never count twice.
    if (_applied) {
        return;
    }
    // Set before the null check, so a run without an arsenal or configuration logs one error and
    // later calls do nothing.
    _applied = true;
    if (!_arsenal || !_config) {
        kit::Log::Error("BlueprintDataSnOverrideHandler: no arsenal or configuration; the blueprints keep their "
                        "shipped data");
        return;
    }
    HandleAmmoOverrides(*_config);
    HandleVehicleOverrides(*_config);
}

void BlueprintDataSnOverrideHandler::HandleAmmoOverrides(ConfigManager& config) {
    // Each list has its own try block: a failure here is logged and the vehicles still get their
    // turn. Overrides made before the exception stay in place.
    try {
        AmmoConfiguration& ammo = config.Get<AmmoConfiguration>();
        for (const AmmoConfigData& record : ammo.GetDeserialized().AmmoConfigDatas) {
            if (record.AmmoData && ammo.IsEnabled(record.AmmoType)) {
                // The result is not looked at, so a type the arsenal declines is passed over
                // without a log entry.
                _arsenal->TryOverrideAmmoData(record.AmmoType, *record.AmmoData);
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("BlueprintDataSnOverrideHandler: the ammunition data could not be applied (") +
                        error.what() + ")");
    }
}

void BlueprintDataSnOverrideHandler::HandleVehicleOverrides(ConfigManager& config) {
    try {
        // The plain flag: owning something says nothing about vehicles.
        for (const VehicleConfigurationData& record :
             config.Get<VehicleConfiguration>().GetDeserialized().VehicleConfigurations) {
            // A record may be enabled and carry no data; the test also guards the dereference
            // below.
            if (record.Enabled && record.VehicleData) {
                _arsenal->TryOverrideVehicleData(record.VehicleType, *record.VehicleData);
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("BlueprintDataSnOverrideHandler: the vehicle data could not be applied (") +
                        error.what() + ")");
    }
}

} // namespace Pellan::PellanKeltaIntegration::Load
