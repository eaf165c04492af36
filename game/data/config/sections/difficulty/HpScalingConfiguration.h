#pragma once

#include <cstdint>
#include <vector>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/sections/difficulty/ScaleDataLookup.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The enemies' hit-point ratio at one difficulty rating. Read as written: a
// ratio of 0 stays 0.
class HpScalingPoint {
public:
    uint32_t Level = 1;
    float HpScaleRatio = 1.0f;

    static void Describe(kit::TypeBuilder<HpScalingPoint>& type);
};

// The hit-point table of one progress type.
class EnemyHpScaleData {
public:
    bool IsEnabled = false;
    Game::Core::MissionProgressType MissionProgressType = Game::Core::MissionProgressType::Regular;
    std::vector<HpScalingPoint> HpScalingPoints{HpScalingPoint{}};

    // Linear between the points around the rating; 1 without points.
    float ReturnHpScaleRatio(uint32_t level) const;

    static void Describe(kit::TypeBuilder<EnemyHpScaleData>& type);
};

// Enemy ships' and planes' hit-point ratios by difficulty rating, one entry
// per progress type. Callers check IsEnabled.
class HpScalingConfiguration {
public:
    std::vector<EnemyHpScaleData> hpScaleData;

    const EnemyHpScaleData& GetHpScaleData(Game::Core::MissionProgressType progressType);

    static void Describe(kit::TypeBuilder<HpScalingConfiguration>& type);

private:
    ScaleDataLookup<EnemyHpScaleData, &EnemyHpScaleData::MissionProgressType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
