#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The share of the sharp-shooter bank paid to each place of a bracket that
// ends at Position.
class SharpShooterReward {
public:
    std::string Id;
    int32_t Position = 0;
    float RewardPercentage = 0.0f;

    static void Describe(kit::TypeBuilder<SharpShooterReward>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
