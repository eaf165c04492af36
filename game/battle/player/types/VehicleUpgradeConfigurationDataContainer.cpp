#include "game/battle/player/types/VehicleUpgradeConfigurationDataContainer.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

bool VehicleUpgradeConfigurationDataContainer::TryGetConfigurationData(
    const std::string& vehicleId, const VehicleUpgradeConfigurationData*& data) const {
    if (!_idsBuilt) {
        for (size_t i = 0; i < ShardedVehicleConfigurationData.size(); ++i) {
            _idToDataDict.try_emplace(ShardedVehicleConfigurationData[i].VehicleId, i);
        }
        _idsBuilt = true;
    }
    const auto found = _idToDataDict.find(vehicleId);
    data = found != _idToDataDict.end() && found->second < ShardedVehicleConfigurationData.size()
               ? &ShardedVehicleConfigurationData[found->second]
               : nullptr;
    return data != nullptr;
}

uint32_t VehicleUpgradeConfigurationDataContainer::GetMaximumQualityLevel(const std::string& vehicleId) const {
    if (!_qualityBuilt) {
        for (const VehicleUpgradeConfigurationData& entry : ShardedVehicleConfigurationData) {
            if (_qualityLevelIndicesDict.count(entry.VehicleId) > 0) {
                continue;
            }
            std::vector<uint32_t>& indices = _qualityLevelIndicesDict[entry.VehicleId];
            for (size_t level = 0; level < entry.LevelData.size(); ++level) {
                if (entry.LevelData[level].IsSharded) {
                    indices.push_back(static_cast<uint32_t>(level));
                }
            }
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
