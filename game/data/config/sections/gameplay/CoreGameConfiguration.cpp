/*
 * Registers the battle tuning values, each under a JSON name equal to its field name. No hook runs
 * after the read, so readers get the numbers as configured, without a range check here; a value
 * that is not configured keeps the initial one from the class.
 */
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CoreGameConfiguration::Describe(kit::TypeBuilder<CoreGameConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreGameConfiguration");
    type.Field("ShouldDirectlyStartTutorialLevel", &CoreGameConfiguration::ShouldDirectlyStartTutorialLevel)
        .Json("ShouldDirectlyStartTutorialLevel");
    // With a value of 1, a precision hit earns one torpedo or two shells; the default of 0 earns
    // nothing.
    type.Field("TorpedoRewardForPrecisionHit", &CoreGameConfiguration::TorpedoRewardForPrecisionHit)
        .Json("TorpedoRewardForPrecisionHit");
    type.Field("UseNewPlaneMovementSystem", &CoreGameConfiguration::UseNewPlaneMovementSystem)
        .Json("UseNewPlaneMovementSystem");
    // Kept as a float so that fractions are possible; the reader rounds the resulting points, so
    // 2.5 becomes 2 and 3.5 becomes 4.
    type.Field("BossPointsMultiplier", &CoreGameConfiguration::BossPointsMultiplier).Json("BossPointsMultiplier");
    type.Field("SkipLevelRvFailCount", &CoreGameConfiguration::SkipLevelRvFailCount).Json("SkipLevelRvFailCount");
    type.Field("TorpedoSensorEnabled", &CoreGameConfiguration::TorpedoSensorEnabled).Json("TorpedoSensorEnabled");
    type.Field("TorpedoSensorScaleRelativeToShipCollider",
               &CoreGameConfiguration::TorpedoSensorScaleRelativeToShipCollider)
        .Json("TorpedoSensorScaleRelativeToShipCollider");
    type.Field("TorpedoSensorForwardForceMultiplier", &CoreGameConfiguration::TorpedoSensorForwardForceMultiplier)
        .Json("TorpedoSensorForwardForceMultiplier");
    type.Field("TorpedoSensorTurnSpeedMultiplier", &CoreGameConfiguration::TorpedoSensorTurnSpeedMultiplier)
        .Json("TorpedoSensorTurnSpeedMultiplier");
    type.Field("TorpedoSensorAlertDuration", &CoreGameConfiguration::TorpedoSensorAlertDuration)
        .Json("TorpedoSensorAlertDuration");
    // With the default of 2, a shell-firing vehicle configured with 12 torpedoes has 24 shots.
    type.Field("ShellMultiplier", &CoreGameConfiguration::ShellMultiplier).Json("ShellMultiplier");
    type.Field("ShipSinkingWaitingTimeInSeconds", &CoreGameConfiguration::ShipSinkingWaitingTimeInSeconds)
        .Json("ShipSinkingWaitingTimeInSeconds");
}

} // namespace Pellan::PellanKeltaIntegration::Load
