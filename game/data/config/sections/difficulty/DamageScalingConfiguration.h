#pragma once

#include <cstdint>
#include <vector>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/sections/difficulty/ScaleDataLookup.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The damage ratios at one difficulty rating.
class DamageScalingPoint {
public:
    uint32_t Level = 1;
    // Fraction (0 to 1) taken from the extra damage of the player's precision strikes.
    float PrecisionShotReductionPercentage = 0.1f;
    float DamageMultiplier = 1.0f;

    // Level 0 reads as 1, a negative reduction as 0, a multiplier below 0.01
    // as 0.01: a table can slow damage down, never switch it off.
    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<DamageScalingPoint>& type);
};

struct PlayerDamageScaleSnapshot {
    float PrecisionShotReductionPercentage = 0.0f;
    float DamageMultiplier = 1.0f;
};

// The damage table of one progress type.
class DamageScaleData {
public:
    bool IsEnabled = false;
    Game::Core::MissionProgressType MissionProgressType = Game::Core::MissionProgressType::Regular;
    std::vector<DamageScalingPoint> MovementScalingPoints{DamageScalingPoint{}};

    // Linear between the points around the rating; no points: reduction 0,
    // multiplier 1.
    PlayerDamageScaleSnapshot GetScaledData(uint32_t level) const;

    static void Describe(kit::TypeBuilder<DamageScaleData>& type);
};

// Damage ratios by difficulty rating, one entry per progress type; one table
// for the player's shots and one for the enemies'. Callers check IsEnabled.
class DamageScalingConfiguration {
public:
    std::vector<DamageScaleData> damageScaleData;

    const DamageScaleData& GetDamageScaleData(Game::Core::MissionProgressType progressType);

    static void Describe(kit::TypeBuilder<DamageScalingConfiguration>& type);

private:
    ScaleDataLookup<DamageScaleData, &DamageScaleData::MissionProgressType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
