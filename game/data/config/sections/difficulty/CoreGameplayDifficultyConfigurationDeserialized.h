#pragma once

#include "game/data/config/sections/difficulty/AdaptiveDifficultyConfiguration.h"
#include "game/data/config/sections/difficulty/DamageScalingConfiguration.h"
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The five difficulty tables; the battle's difficulty code reads them
// directly. Each is one key of the section's content-server file.
class CoreGameplayDifficultyConfigurationDeserialized {
public:
    AdaptiveDifficultyConfiguration adaptiveDifficultyConfiguration;
    HpScalingConfiguration enemyUnitHpScalingConfiguration;
    EnemyUnitMovementScalingConfiguration enemyUnitMovementScalingConfiguration;
    DamageScalingConfiguration enemyDamageScalingConfiguration;
    DamageScalingConfiguration playerDamageScalingConfiguration;

    static void Describe(kit::TypeBuilder<CoreGameplayDifficultyConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
