/*
 * Answers questions about a vehicle's upgrade configuration by id. Each of the two lookups builds
 * its own index from ShardedVehicleConfigurationData on its first call and reuses it afterwards,
 * so the list should be filled before either is asked. Where a vehicle is listed twice, both go by
 * its first entry.
 */
#include "game/battle/player/types/VehicleUpgradeConfigurationDataContainer.h"

#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

bool VehicleUpgradeConfigurationDataContainer::TryGetConfigurationData(
    const std::string& vehicleId, const VehicleUpgradeConfigurationData*& data) const {
    if (!_idsBuilt) {
        for (size_t i = 0; i < ShardedVehicleConfigurationData.size(); ++i) {
            // try_emplace leaves an existing key alone, so a repeated id keeps its first position.
            _idToDataDict.try_emplace(ShardedVehicleConfigurationData[i].VehicleId, i);
        }
        _idsBuilt = true;
    }
    const auto found = _idToDataDict.find(vehicleId);
    // The index stores positions, not pointers, and the range check covers a list that has since
    // become shorter. The pointer handed out goes into the list and lasts only while the list is
    // unchanged.
    data = found != _idToDataDict.end() && found->second < ShardedVehicleConfigurationData.size()
               ? &ShardedVehicleConfigurationData[found->second]
               : nullptr;
    return data != nullptr;
}

// The result is the number of sharded levels: with levels 1 and 3 of four sharded, the indices are
// {1, 3} and the answer is 2. An unknown vehicle and a refused one both give 0.
uint32_t VehicleUpgradeConfigurationDataContainer::GetMaximumQualityLevel(const std::string& vehicleId) const {
    if (!_qualityBuilt) {
        for (const VehicleUpgradeConfigurationData& entry : ShardedVehicleConfigurationData) {
            // The first entry of a vehicle decides, even one that was refused.
            if (_qualityLevelIndicesDict.count(entry.VehicleId) > 0 || _tooManyShardedLevels.count(entry.VehicleId) > 0) {
                continue;
            }
            std::vector<uint32_t> indices;
            for (size_t level = 0; level < entry.LevelData.size(); ++level) {
                if (entry.LevelData[level].IsSharded) {
                    indices.push_back(static_cast<uint32_t>(level));
                }
            }
            if (indices.size() > MaxShardedLevels) {
                // A table this large is an authoring slip; it costs only its
                // own vehicle the stars, never the whole configuration.
                kit::Log::Error("VehicleUpgradeConfigurationDataContainer: vehicle \"" + entry.VehicleId + "\" has " +
                                std::to_string(indices.size()) + " sharded levels, more than " +
                                std::to_string(MaxShardedLevels) + "; it gets no quality levels");
                // Remembering the refusal keeps a later entry of the same vehicle from being used
                // or logged.
                _tooManyShardedLevels.insert(entry.VehicleId);
                continue;
            }
            _qualityLevelIndicesDict.emplace(entry.VehicleId, std::move(indices));
        }
        _qualityBuilt = true;
    }
    const auto found = _qualityLevelIndicesDict.find(vehicleId);
    return found == _qualityLevelIndicesDict.end() ? 0u : static_cast<uint32_t>(found->second.size());
}

void VehicleUpgradeConfigurationDataContainer::Describe(
    kit::TypeBuilder<VehicleUpgradeConfigurationDataContainer>& type) {
    type.Name("Game.Player.VehicleUpgradeConfigurationDataContainer");
    type.Field("ShardedVehicleConfigurationData",
               &VehicleUpgradeConfigurationDataContainer::ShardedVehicleConfigurationData)
        .Json("config_data");
}

} // namespace Game::Player
