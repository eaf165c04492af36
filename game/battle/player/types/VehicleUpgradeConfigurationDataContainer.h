#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"

namespace Game::Player {

// The per-vehicle upgrade and quality configuration ("vehicle_upgrade_data"
// of the vehicle upgrade section). Lookups are built on the first query, the
// first entry of a vehicle winning, and kept.
class VehicleUpgradeConfigurationDataContainer {
public:
    VehicleUpgradeConfigurationDataContainer() = default;
    explicit VehicleUpgradeConfigurationDataContainer(std::vector<VehicleUpgradeConfigurationData> data)
        : ShardedVehicleConfigurationData(std::move(data)) {}

    std::vector<VehicleUpgradeConfigurationData> ShardedVehicleConfigurationData;

    // False and no data for a vehicle without an entry.
    bool TryGetConfigurationData(const std::string& vehicleId, const VehicleUpgradeConfigurationData*& data) const;
    // A vehicle has at most this many quality levels.
    static constexpr size_t MaxShardedLevels = 512;

    // The number of the vehicle's sharded levels (its quality levels); 0 for
    // a vehicle without an entry. A vehicle with more than MaxShardedLevels
    // is one logged error and has none.
    uint32_t GetMaximumQualityLevel(const std::string& vehicleId) const;

    static void Describe(kit::TypeBuilder<VehicleUpgradeConfigurationDataContainer>& type);

private:
    mutable bool _idsBuilt = false;
    mutable std::unordered_map<std::string, size_t> _idToDataDict;
    mutable bool _qualityBuilt = false;
    mutable std::unordered_map<std::string, std::vector<uint32_t>> _qualityLevelIndicesDict;
    mutable std::unordered_set<std::string> _tooManyShardedLevels;
};

} // namespace Game::Player
