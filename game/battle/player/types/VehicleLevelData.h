#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// One level of a vehicle: its price (upgrade points, or shards of one kind
// for a quality level) and how many levels of each of the vehicle's upgrade
// types it grants, by position in the vehicle's upgrade-type list.
class VehicleLevelData {
public:
    // Not given in a file: a points level of 100000 points.
    VehicleLevelData() = default;
    // A sharded (quality) level.
    VehicleLevelData(std::string requiredShardId, uint32_t requiredShardAmount, std::vector<uint32_t> incrementCounts);
    // A points level.
    VehicleLevelData(uint32_t upgradePointsCost, std::vector<uint32_t> incrementCounts);

    bool IsSharded = false;
    std::string RequiredShardId;
    uint32_t UpgradePointsCost = 100000;
    uint32_t RequiredShardAmount = 5;
    std::vector<uint32_t> IncrementCounts;

    // Each written level carries only its own price; a shard amount of 0
    // becomes 1.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<VehicleLevelData>& type);
};

} // namespace Game::Player
