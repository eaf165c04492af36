#pragma once

#include <cstdint>

#include "game/data/config/sections/lootbox/LoadOutSupplyLevelOverride.h"
#include "game/data/config/sections/lootbox/LoadOutSupplyType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One supply offer of the load-out: extra ammunition for missions with or
// without a hard chunk, for a price or a rewarded video.
class LoadOutSupplyConfig {
public:
    LoadOutSupplyType SupplyType = LoadOutSupplyType::Bigger;
    // Applies to missions with a hard chunk (else to the others).
    bool HardLevel = false;
    bool RvEnabled = false;
    // Factor on the level's base torpedo count.
    float Multiplier = 0.0f;
    // Price in upgrade points.
    int32_t Price = 0;

    // A new config of the same kind, hardness, video flag and price with the
    // override's multiplier for this kind.
    LoadOutSupplyConfig With(const LoadOutSupplyLevelOverride& levelOverride) const {
        LoadOutSupplyConfig overridden = *this;
        overridden.Multiplier = levelOverride.GetMultiplier(SupplyType);
        return overridden;
    }

    bool operator==(const LoadOutSupplyConfig&) const = default;

    static void Describe(kit::TypeBuilder<LoadOutSupplyConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
