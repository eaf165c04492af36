#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One prestige division of the race for glory: its texts and the race values
// that stand in for the section's while the player races in it.
class RfgDivisionConfig {
public:
    int32_t DivisionId = 0;
    std::string DivisionNameLocaKey;
    std::string DivisionDescriptionLocaKey;
    int32_t LevelsToComplete = 0;
    int32_t EventDurationInMinutes = 0;
    int32_t PlayerPositionToActivateAdaptiveBotProgression = 0;
    float HighPerformanceBotJumpProbability = 0.0f;
    float MediumPerformanceBotJumpProbability = 0.0f;
    float LowPerformanceBotJumpProbability = 0.0f;
    float HighPerformingBotFinishingTimePercentage = 0.0f;
    float MidPerformingBotFinishingTimePercentage = 0.0f;
    float LowPerformingBotsFinishingTimePercentage = 0.0f;
    int32_t HighPerformanceBotBoostDistance = 0;
    float BackendRefreshRateInSeconds = 0.0f;

    static void Describe(kit::TypeBuilder<RfgDivisionConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
