#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Tuning of the battle itself. One object per run that every reader shares: the debug page's
// change of SkipLevelRvFailCount is seen by everybody.
// A plain A/B section: these initial values are the defaults.
class CoreGameConfiguration {
public:
    // A first run starts the tutorial mission instead of the menu.
    bool ShouldDirectlyStartTutorialLevel = false;
    // Extra ammunition per precision hit (twice for shells).
    int32_t TorpedoRewardForPrecisionHit = 0;
    bool UseNewPlaneMovementSystem = false;
    // Upgrade points of a boss over a ship's, rounded half to even by the reader.
    float BossPointsMultiplier = 3.0f;
    // Restarts after which the skip-level video offer shows.
    int32_t SkipLevelRvFailCount = 99;
    bool TorpedoSensorEnabled = false;
    float TorpedoSensorScaleRelativeToShipCollider = 2.0f;
    float TorpedoSensorForwardForceMultiplier = 2.0f;
    float TorpedoSensorTurnSpeedMultiplier = 2.0f;
    // Seconds.
    float TorpedoSensorAlertDuration = 5.0f;
    // Shots per configured torpedo for vehicles that fire shells.
    int32_t ShellMultiplier = 2;
    float ShipSinkingWaitingTimeInSeconds = 3.0f;

    static void Describe(kit::TypeBuilder<CoreGameConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
