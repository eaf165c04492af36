#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One tier of the sharp-shooter event: the points needed to complete it and
// the reward for completing it. Past the last tier the last tier repeats.
class SharpShooterTierConfig {
public:
    int32_t Id = 0;
    int32_t PromotionValue = 0;
    int32_t RewardPerTierFinish = 0;

    static void Describe(kit::TypeBuilder<SharpShooterTierConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
