#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Prices and effect values of the upgrades. Levels are 1-based: level L
// reads entry L - 1 of a table, clamped into it, so level 0 reads the first
// entry and a level past the table the last.
//
// A lookup that finds no table (a misconfigured file) answers nothing, and
// the first failure of each type and kind is logged: callers decide what a
// missing price means instead of reading through nothing.
class UpgradesConfigurationV2 final : public RemoteConfig::DeserializedConfiguration<UpgradesConfigDeserialized> {
public:
    // The highest upgrade level; the maximum-torpedo-speed booster uses the
    // torpedo-speed value at it.
    int32_t UpgradeMaxLevel = 50;
    // An upgrade the player cannot afford may be taken for a rewarded video.
    bool UpgradeForRvEnabled = true;
    // Upgrade levels belong to each vehicle instead of being shared.
    bool SeparatedUpgrades = false;

    // The price with its fraction dropped.
    std::optional<int32_t> GetUpgradePrice(EAdsPlacementType type, int32_t level);
    std::optional<float> GetUpgradeValue(EAdsPlacementType type, int32_t level);
    std::optional<float> GetMaxUpgradeValue(EAdsPlacementType type);
    // The value table's count - 1.
    std::optional<int32_t> GetMaxUpgradeLevel(EAdsPlacementType type);

    static void Describe(kit::TypeBuilder<UpgradesConfigurationV2>& type);

private:
    const UpgradeConfig* Table(EAdsPlacementType type, bool price);

    std::set<std::pair<bool, EAdsPlacementType>> _reportedMissing;
};

} // namespace Pellan::PellanKeltaIntegration::Load
