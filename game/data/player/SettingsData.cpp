/*
 * Supplies the joystick factor, the first-start values and the migration of the device's settings.
 * The factor and the default sensitivity both come from the SensitivityConfig section, reached
 * through Config(), and each has a logged fallback for when no configuration exists. The defaults
 * reach the fields by one of two ways, GiveFirstStartDefaults or the database migration.
 */
#include "game/data/player/SettingsData.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/migration/PrefsDataMigrator.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

namespace {
using Pellan::PellanKeltaIntegration::Load::SensitivityConfig;
using Pellan::PellanKeltaIntegration::Load::SensitivityType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
} // namespace

// A config given through Inject or UseConfig wins over the global instance; the result can still
// be null, so callers test it.
ConfigManager* SettingsData::Config() const {
    return _config ? _config : ConfigManager::Instance();
}

float SettingsData::GetJoystickMultiplier() const {
    ConfigManager* config = Config();
    if (!config) {
        kit::Log::Error("SettingsData: no configuration for the joystick sensitivity; the factor is 1");
        return 1.0f;
    }
    const SensitivityConfig& sensitivity = config->Get<SensitivityConfig>();
    // With the choice hidden, a sensitivity stored earlier has no effect on the aiming.
    if (!sensitivity.ShowSensitivitySettings) {
        return 1.0f;
    }
    // The enum value is the index into the list: with factors [0.5, 1.5, 2.5], High reads entry 2
    // and gives 2.5. The sign is tested on the signed value, as the cast to size_t turns a
    // negative one into a huge index.
    const auto index = static_cast<size_t>(JoystickSensitivity);
    if (static_cast<int32_t>(JoystickSensitivity) < 0 || index >= sensitivity.SensitivityMultipliers.size()) {
        // A short configured list must not crash the aiming.
        kit::Log::Error("SettingsData: the sensitivity configuration has no factor for sensitivity " +
                        std::to_string(static_cast<int32_t>(JoystickSensitivity)) + "; the factor is 1");
        return 1.0f;
    }
    return sensitivity.SensitivityMultipliers[index];
}

SensitivityType SettingsData::DefaultSensitivity() const {
    ConfigManager* config = Config();
    if (!config) {
        kit::Log::Error("SettingsData: no configuration for the default sensitivity; Mid is taken");
        return SensitivityType::Mid;
    }
    return config->Get<SensitivityConfig>().DefaultSensitivity;
}

void SettingsData::GiveFirstStartDefaults() {
    HapticsEnabled = false;
    SoundsEnabled = true;
    PostprocessingEnabled = false;
    JoystickSensitivity = DefaultSensitivity();
    SetDirty();
}

void SettingsData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    // This replaces a config set earlier through UseConfig, so an override has to come after
    // Inject.
    _config = container.TryResolve<ConfigManager>();
}

void SettingsData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    migrator.ReSaveInt("HapticsSetting");
}

void SettingsData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // The flags are stored as integers and any value above 0 means on. The last argument is the
    // first-start default: haptics off, sounds on.
    HapticsEnabled = migrator.Int(*this, "HapticsSetting", HapticsEnabled ? 1 : 0, 0) > 0;
    SoundsEnabled = migrator.Int(*this, "SoundsSetting", SoundsEnabled ? 1 : 0, 1) > 0;
    // DefaultSensitivity() is evaluated even when a value is stored, so without a configuration
    // this logs an error in either case.
    JoystickSensitivity = static_cast<SensitivityType>(migrator.Int(
        *this, "SensitivitySetting", static_cast<int32_t>(JoystickSensitivity), static_cast<int32_t>(DefaultSensitivity())));
    SetDirty();
}

void SettingsData::Describe(kit::TypeBuilder<SettingsData>& t) {
    using C = SettingsData;
    t.Name("Game.Data.SettingsData").Base<DataContainer>();
    t.Json("haptics", &C::HapticsEnabled);
    t.Json("sounds", &C::SoundsEnabled);
    t.Json("postprocessing", &C::PostprocessingEnabled);
    t.Json("sensitivity", &C::JoystickSensitivity);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::SettingsData)
