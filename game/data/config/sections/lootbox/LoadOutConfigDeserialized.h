#pragma once

#include <optional>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/lootbox/LoadOutSupplyConfig.h"
#include "game/data/config/sections/lootbox/LoadOutSupplyLevelOverride.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of LoadOutEconomyConfiguration: the supply offers and the
// per-level multiplier overrides. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.LoadOutConfigDeserialized"; the
// A/B texts SupplyConfigsJson and LevelOverridesJson replace the lists.
class LoadOutConfigDeserialized {
public:
    std::vector<LoadOutSupplyConfig> SupplyConfigs;
    std::vector<LoadOutSupplyLevelOverride> LevelOverrides;

    // The first config of that kind and hardness; when none matches, the
    // first config of the list whatever its kind. None only when the list is
    // empty (an error, logged once): then no supply is offered.
    std::optional<LoadOutSupplyConfig> GetConfig(LoadOutSupplyType supplyType, bool hardLevel) const;
    // The first override of the level design; null when none.
    const LoadOutSupplyLevelOverride* GetOverride(int32_t designId) const {
        return _overrides.Find(LevelOverrides, designId);
    }

    static void Describe(kit::TypeBuilder<LoadOutConfigDeserialized>& type);

private:
    ConfigIdLookup<LoadOutSupplyLevelOverride, &LoadOutSupplyLevelOverride::DesignId> _overrides;
    mutable bool _reportedNoSupplies = false;
};

} // namespace Pellan::PellanKeltaIntegration::Load
