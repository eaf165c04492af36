#pragma once

#include <cstdint>

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {

// The port (diorama) meta game's state. Its members are written by the port
// code directly, which marks the container dirty itself; it stays dirty until
// a save reaches the game server.
class PortData final : public DataContainer {
public:
    int32_t LevelsToCompleteBuilding = 0;
    int32_t LevelsToCompletePort = 0;
    int32_t PortIndex = 0;
    int32_t CurrentBuildingIndex = 0;
    int32_t ActiveDioramaIndex = 0;
    int32_t CurrentDioramaIndex = 0;
    float BuildingCompletionPercent = 0.0f;
    kit::DateTime LastPortsVisitedTime = kit::DateTime::MinValue();
    kit::DateTime LastPortsButtonShownTime = kit::DateTime::MinValue();

    // The gold multiplier of the active diorama; 1, after a logged error,
    // without a configuration.
    float GetPortsMultiplier() const;

    void Inject(kit::DiContainer& container) override;
    void UseConfig(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) { _config = config; }
    void OnAfterSave(bool cloudWriteSuccess) override;
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<PortData>& t);

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Data
