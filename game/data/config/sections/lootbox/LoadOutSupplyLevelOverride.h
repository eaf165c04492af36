#pragma once

#include <cstdint>

#include "game/data/config/sections/lootbox/LoadOutSupplyType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The load-out multipliers of one level design.
class LoadOutSupplyLevelOverride {
public:
    int32_t DesignId = 0;
    float BiggerMultiplier = 0.0f;
    // A whole number.
    int32_t GenerousMultiplier = 0;

    // GenerousMultiplier for Generous, else BiggerMultiplier.
    float GetMultiplier(LoadOutSupplyType supplyType) const {
        return supplyType == LoadOutSupplyType::Generous ? static_cast<float>(GenerousMultiplier) : BiggerMultiplier;
    }

    static void Describe(kit::TypeBuilder<LoadOutSupplyLevelOverride>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
