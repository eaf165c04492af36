/*
 * Reads the enemies' hit-point tables and gives the ratio for a progress type and a difficulty
 * rating. The lookup finds the entry, and a segment search over its points finds the ratio. The
 * entry's switch is not consulted on the way, so a switched-off entry still returns its ratio.
 */
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"

#include "game/data/config/sections/difficulty/ScalingSegment.h"
#include "game/data/config/sections/progression/ProgressTypeJson.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void HpScalingPoint::Describe(kit::TypeBuilder<HpScalingPoint>& type) {
    // No hook runs after reading, so a Level of 0 stays 0; the search accepts it as a point below
    // every rating from 1 up.
    type.Name("Pellan.PellanKeltaIntegration.Load.HpScalingPoint");
    type.Field("Level", &HpScalingPoint::Level).Json("level");
    type.Field("HpScaleRatio", &HpScalingPoint::HpScaleRatio).Json("scale_ratio");
}

float EnemyHpScaleData::ReturnHpScaleRatio(uint32_t level) const {
    if (HpScalingPoints.empty()) {
        return 1.0f;
    }
    // Ratios of 1 at rating 0 and 3 at rating 10 give 2 at rating 5; rating 12 stays at 3.
    const ScalingSegment at = ScalingSegment::Find(HpScalingPoints, level);
    return at.Lerp(HpScalingPoints[at.Lower].HpScaleRatio, HpScalingPoints[at.Upper].HpScaleRatio);
}

void EnemyHpScaleData::Describe(kit::TypeBuilder<EnemyHpScaleData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyHpScaleData");
    type.Field("IsEnabled", &EnemyHpScaleData::IsEnabled).Json("is_enabled");
    DescribeProgressType<EnemyHpScaleData, &EnemyHpScaleData::MissionProgressType>(type, "MissionProgressType",
                                                                                   "progress_type");
    type.Field("HpScalingPoints", &EnemyHpScaleData::HpScalingPoints).Json("scale_points");
}

const EnemyHpScaleData& HpScalingConfiguration::GetHpScaleData(Game::Core::MissionProgressType progressType) {
    return _lookup.Get(hpScaleData, progressType, "There are duplicates of {0} hp scaling data!");
}

void HpScalingConfiguration::Describe(kit::TypeBuilder<HpScalingConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.HpScalingConfiguration");
    type.Field("hpScaleData", &HpScalingConfiguration::hpScaleData).Json("scale_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
