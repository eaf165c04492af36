#pragma once

#include <cstdint>
#include <vector>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/sections/difficulty/ScaleDataLookup.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Enemy ships' movement at one difficulty rating.
class MovementScalingPoint {
public:
    uint32_t Level = 1;
    // On the cruising forward force.
    float NormalSpeedMultiplier = 1.0f;
    // On the speed once alerted.
    float AlertSpeedMultiplier = 1.0f;
    // Chance (0 to 1) that an alerted ship picks the right dodge.
    float CorrectDodgeDecisionPercentage = 0.1f;

    // Level 0 reads as 1, speed multipliers below 0.01 as 0.01 (a ship never
    // stops dead), a negative chance as 0.
    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<MovementScalingPoint>& type);
};

struct EnemyMovementScaleSnapshot {
    float NormalSpeedRatio = 1.0f;
    float AlertSpeedRatio = 1.0f;
    float CorrectDodgeDecisionPercentage = 0.0f;
};

// The movement table of one progress type.
class EnemyMovementScaleData {
public:
    bool IsEnabled = false;
    Game::Core::MissionProgressType MissionProgressType = Game::Core::MissionProgressType::Regular;
    std::vector<MovementScalingPoint> MovementScalingPoints{MovementScalingPoint{}};

    // Linear between the points around the rating; (1, 1, 0) without points.
    EnemyMovementScaleSnapshot GetScaledData(uint32_t level) const;

    static void Describe(kit::TypeBuilder<EnemyMovementScaleData>& type);
};

// Enemy ships' movement ratios by difficulty rating, one entry per progress
// type. Callers check IsEnabled.
class EnemyUnitMovementScalingConfiguration {
public:
    std::vector<EnemyMovementScaleData> movementScaleData;

    const EnemyMovementScaleData& GetMovementScaleData(Game::Core::MissionProgressType progressType);

    static void Describe(kit::TypeBuilder<EnemyUnitMovementScalingConfiguration>& type);

private:
    ScaleDataLookup<EnemyMovementScaleData, &EnemyMovementScaleData::MissionProgressType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
