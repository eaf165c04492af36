#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The points a mission pays per event.
class MissionResultConfiguration {
public:
    int32_t RewardForPrecisionHit = 10;
    int32_t RewardForPlane = 10;
    // Per plane in a bonus level; the bonus-level controllers lower it to 30
    // when they start.
    int32_t RewardForBonusPlane = 60;
    int32_t RewardForParatrooper = 5;
    int32_t RewardForParatrooperPlane = 1000;
    int32_t RewardForCargo = 5;
    // Turns a mission's points into its gold-hammer reward.
    float RewardGoldMultiplier = 1.8f;

    static void Describe(kit::TypeBuilder<MissionResultConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
