/*
 * Reads enemy movement tables and turns a difficulty rating into two speed ratios and a chance of
 * the right dodge. GetMovementScaleData picks the entry of a progress type, and GetScaledData then
 * works out the values between that entry's points. The points stay in the order of the table.
 */
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"

#include "game/data/config/sections/difficulty/ScalingSegment.h"
#include "game/data/config/sections/progression/ProgressTypeJson.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void MovementScalingPoint::OnAfterDeserialize() {
    if (Level == 0) {
        Level = 1;
    }
    if (NormalSpeedMultiplier < 0.01f) {
        NormalSpeedMultiplier = 0.01f;
    }
    if (AlertSpeedMultiplier < 0.01f) {
        AlertSpeedMultiplier = 0.01f;
    }
    if (CorrectDodgeDecisionPercentage < 0.0f) {
        CorrectDodgeDecisionPercentage = 0.0f;
    }
}

void MovementScalingPoint::Describe(kit::TypeBuilder<MovementScalingPoint>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.MovementScalingPoint").OnAfterRead([](MovementScalingPoint& point) {
        point.OnAfterDeserialize();
    });
    type.Field("Level", &MovementScalingPoint::Level).Json("level");
    type.Field("NormalSpeedMultiplier", &MovementScalingPoint::NormalSpeedMultiplier).Json("speed_multiplier");
    type.Field("AlertSpeedMultiplier", &MovementScalingPoint::AlertSpeedMultiplier).Json("alert_speed_multiplier");
    type.Field("CorrectDodgeDecisionPercentage", &MovementScalingPoint::CorrectDodgeDecisionPercentage)
        .Json("correct_decision_percentage");
}

EnemyMovementScaleSnapshot EnemyMovementScaleData::GetScaledData(uint32_t level) const {
    // Without points the neutral values stand in: speed ratios of 1 and no chance of a right
    // dodge. The default point's chance of 0.1 applies only while the list holds that point.
    if (MovementScalingPoints.empty()) {
        return {1.0f, 1.0f, 0.0f};
    }
    // With points at 5, 9 and 9, rating 6 gives T = 1 / 4 between the first two. Rating 9 stops at
    // the first 9 and rating 10 takes the last point, so a repeated level makes a step and never a
    // division by zero.
    const ScalingSegment at = ScalingSegment::Find(MovementScalingPoints, level);
    const MovementScalingPoint& lower = MovementScalingPoints[at.Lower];
    const MovementScalingPoint& upper = MovementScalingPoints[at.Upper];
    // The three floats are matched by position, so their order must follow the snapshot's members;
    // a swap would still compile.
    return {at.Lerp(lower.NormalSpeedMultiplier, upper.NormalSpeedMultiplier),
            at.Lerp(lower.AlertSpeedMultiplier, upper.AlertSpeedMultiplier),
            at.Lerp(lower.CorrectDodgeDecisionPercentage, upper.CorrectDodgeDecisionPercentage)};
}

void EnemyMovementScaleData::Describe(kit::TypeBuilder<EnemyMovementScaleData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyMovementScaleData");
    type.Field("IsEnabled", &EnemyMovementScaleData::IsEnabled).Json("is_enabled");
    DescribeProgressType<EnemyMovementScaleData, &EnemyMovementScaleData::MissionProgressType>(
        type, "MissionProgressType", "progress_type");
    type.Field("MovementScalingPoints", &EnemyMovementScaleData::MovementScalingPoints).Json("scale_points");
}

const EnemyMovementScaleData&
EnemyUnitMovementScalingConfiguration::GetMovementScaleData(Game::Core::MissionProgressType progressType) {
    // The first call indexes the list by position, and entries added, removed or reordered
    // afterwards are not indexed anew, so fill the list before asking.
    return _lookup.Get(movementScaleData, progressType, "There are duplicates of {0} movement scaling data!");
}

void EnemyUnitMovementScalingConfiguration::Describe(kit::TypeBuilder<EnemyUnitMovementScalingConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyUnitMovementScalingConfiguration");
    type.Field("movementScaleData", &EnemyUnitMovementScalingConfiguration::movementScaleData).Json("scale_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
