#pragma once

#include <cstdint>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The result screens' multiplier roulette: its segments and their widths
// after a regular mission, a raid-event mission and a fleet battle.
class RouletteMultiplierConfig {
public:
    // The roulette replaces the fixed multiplier.
    bool IsEnabled = true;
    // Sweep speed of the cursor.
    float Speed = 1.0f;
    // The player stops the cursor by pressing.
    bool IsInteractible = true;
    std::vector<float> Multipliers{2.0f, 3.0f, 5.0f, 3.0f, 2.0f};
    std::vector<int32_t> Weights{2, 1, 1, 1, 2};
    std::vector<float> MultipliersRaid{1.1f, 1.5f, 2.0f, 1.5f, 1.1f};
    std::vector<int32_t> WeightsRaid{2, 1, 1, 1, 2};
    std::vector<float> MultipliersFleet{2.0f, 3.0f, 5.0f, 3.0f, 2.0f};
    std::vector<int32_t> WeightsFleet{2, 1, 1, 1, 2};

    static void Describe(kit::TypeBuilder<RouletteMultiplierConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
