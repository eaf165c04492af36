#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/player/DataContainer.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {

// Each vehicle's level and quality level (its stars), and whether the
// upgrade levels were carried over to the vehicles. Saved as
// "VehicleProgressData" and written at every save.
//
// At every start, with the vehicle level feature on, a player who still has
// global upgrade levels gets a vehicle level on each owned vehicle that
// reflects them; with the feature off again, the best vehicle's upgrade
// levels go back to the global levels. Neither direction lowers a level, and
// neither runs (nor counts as done) while the upgrade tables cannot say what
// a full upgrade is.
class VehicleProgressData final : public DataContainer {
public:
    // 0 for a vehicle without an entry.
    uint32_t GetVehicleLevel(const std::string& vehicleId) const;
    uint32_t GetVehicleQualityLevel(const std::string& vehicleId) const;
    // An existing entry takes the value and tells its subscribers even when
    // it is the same; a new vehicle also gets a quality level of 0.
    void SetVehicleLevel(const std::string& vehicleId, uint32_t level);
    void SetVehicleQualityLevel(const std::string& vehicleId, uint32_t level);
    void IncrementVehicleLevel(const std::string& vehicleId, uint32_t count);
    void IncrementVehicleQualityLevel(const std::string& vehicleId, uint32_t count);
    // Null for a vehicle without that entry.
    const kit::IReadOnlyReactiveProperty<uint32_t>* TryGetReactiveLevelProperty(const std::string& vehicleId) const;
    const kit::IReadOnlyReactiveProperty<uint32_t>*
    TryGetReactiveQualityLevelProperty(const std::string& vehicleId) const;

    bool AreUpgradesTransferred = false;

    void Inject(kit::DiContainer& container) override;
    void OnLoaded() override;

    static void Describe(kit::TypeBuilder<VehicleProgressData>& type);

private:
    using Levels = std::map<std::string, kit::UIntReactiveProperty>;

    static void Store(Levels& levels, const std::string& vehicleId, uint32_t value);
    void TransferToVehicles(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config);
    void TransferToGlobal();
    void RepairQualityLevels(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config);

    Levels _levels;
    Levels _qualityLevels;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Data
