/*
 * Reads damage tables from JSON and turns a difficulty rating into a precision-shot reduction and
 * a damage multiplier. Points are clamped as they are read, so the later calculation uses them as
 * they stand. A caller first picks the entry of a progress type, then asks that entry for the
 * values at a rating.
 */
#include "game/data/config/sections/difficulty/DamageScalingConfiguration.h"

#include "game/data/config/sections/difficulty/ScalingSegment.h"
#include "game/data/config/sections/progression/ProgressTypeJson.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void DamageScalingPoint::OnAfterDeserialize() {
    if (Level == 0) {
        Level = 1;
    }
    if (PrecisionShotReductionPercentage < 0.0f) {
        PrecisionShotReductionPercentage = 0.0f;
    }
    if (DamageMultiplier < 0.01f) {
        DamageMultiplier = 0.01f;
    }
}

void DamageScalingPoint::Describe(kit::TypeBuilder<DamageScalingPoint>& type) {
    // The hook clamps points that are read; a point built in code skips it, and the default one
    // already lies within the limits.
    type.Name("Pellan.PellanKeltaIntegration.Load.DamageScalingPoint").OnAfterRead([](DamageScalingPoint& point) {
        point.OnAfterDeserialize();
    });
    type.Field("Level", &DamageScalingPoint::Level).Json("level");
    type.Field("PrecisionShotReductionPercentage", &DamageScalingPoint::PrecisionShotReductionPercentage)
        .Json("precision_shot_reduction");
    type.Field("DamageMultiplier", &DamageScalingPoint::DamageMultiplier).Json("damage_multiplier");
}

PlayerDamageScaleSnapshot DamageScaleData::GetScaledData(uint32_t level) const {
    // Find needs at least one point. An emptied list gives reduction 0, whereas a default entry
    // still holds one default point and gives 0.1.
    if (MovementScalingPoints.empty()) {
        return {0.0f, 1.0f};
    }
    // Points at ratings 10 and 20 with multipliers 1 and 2 give, for rating 15, T = 5 / 10 = 0.5
    // and so a multiplier of 1.5.
    const ScalingSegment at = ScalingSegment::Find(MovementScalingPoints, level);
    const DamageScalingPoint& lower = MovementScalingPoints[at.Lower];
    const DamageScalingPoint& upper = MovementScalingPoints[at.Upper];
    return {at.Lerp(lower.PrecisionShotReductionPercentage, upper.PrecisionShotReductionPercentage),
            at.Lerp(lower.DamageMultiplier, upper.DamageMultiplier)};
}

void DamageScaleData::Describe(kit::TypeBuilder<DamageScaleData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.DamageScaleData");
    type.Field("IsEnabled", &DamageScaleData::IsEnabled).Json("is_enabled");
    DescribeProgressType<DamageScaleData, &DamageScaleData::MissionProgressType>(type, "MissionProgressType",
                                                                                 "progress_type");
    type.Field("MovementScalingPoints", &DamageScaleData::MovementScalingPoints).Json("scale_points");
}

const DamageScaleData& DamageScalingConfiguration::GetDamageScaleData(Game::Core::MissionProgressType progressType) {
    return _lookup.Get(damageScaleData, progressType, "There are duplicates of {0} damage scaling data!");
}

void DamageScalingConfiguration::Describe(kit::TypeBuilder<DamageScalingConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.DamageScalingConfiguration");
    type.Field("damageScaleData", &DamageScalingConfiguration::damageScaleData).Json("scale_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
