#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Pellan::PellanKeltaIntegration::Load {

// Gives the blueprints the data the configuration has for them, once per
// run when the project's start-up has finished: each enabled ammunition
// type's "ammo_data" (a type of which the player owns rounds counts as
// enabled), then each enabled vehicle's "vehicle_data". Blueprints keep the
// merged data for the rest of the run.
class BlueprintDataSnOverrideHandler final : public Game::Core::IInitializableAfterAll {
public:
    void Inject(kit::DiContainer& container);
    // For a handler built by hand.
    void Use(Game::Weapons::IArsenal* arsenal, RemoteConfig::ConfigManager* config);

    void OnAllInitFinished() override;

private:
    void HandleAmmoOverrides(RemoteConfig::ConfigManager& config);
    void HandleVehicleOverrides(RemoteConfig::ConfigManager& config);

    Game::Weapons::IArsenal* _arsenal = nullptr;
    RemoteConfig::ConfigManager* _config = nullptr;
    bool _applied = false;
};

} // namespace Pellan::PellanKeltaIntegration::Load
