#pragma once

#include "game/data/config/sections/ui/SensitivityType.h"
#include "game/data/player/DataContainer.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {

// The device's settings. Kept on the device only and rewritten at every save.
// Constructed, everything is off and the sensitivity is Low; the first start's
// defaults (sounds on, the configured sensitivity) come from the database pass
// of the migrations, or from GiveFirstStartDefaults on a new device.
class SettingsData final : public DataContainer {
public:
    bool HapticsEnabled = false;
    bool SoundsEnabled = false;
    bool PostprocessingEnabled = false;
    Pellan::PellanKeltaIntegration::Load::SensitivityType JoystickSensitivity =
        Pellan::PellanKeltaIntegration::Load::SensitivityType::Low;

    // The configured factor of the chosen sensitivity when the settings show
    // the choice, else 1. A configured list without an entry for the choice
    // (or no configuration) logs an error and answers 1.
    float GetJoystickMultiplier() const;

    // Sounds on, haptics and post-processing off, the configured default
    // sensitivity: what a first start sets.
    void GiveFirstStartDefaults();

    bool SyncWithRemote() const override { return false; }
    bool IsDirty() const override { return true; }
    void Inject(kit::DiContainer& container) override;
    void UseConfig(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) { _config = config; }
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<SettingsData>& t);

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* Config() const;
    Pellan::PellanKeltaIntegration::Load::SensitivityType DefaultSensitivity() const;

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Data
