#pragma once

#include <cstdint>
#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/events/RfgRewardConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The race for glory: a timed race through a number of levels against
// simulated rivals. The race values here hold outside prestige mode (and for
// a division without its own entry); the rewards and divisions are the typed
// part.
class RaceForGloryConfiguration final : public RemoteConfig::DeserializedConfiguration<RfgRewardConfigDeserialized> {
public:
    bool IsEnabled = true;
    // The race values come from the player's current division.
    bool IsPrestigeModeEnabled = false;
    // Player level from which the race is offered.
    int32_t StartingLevel = 5;
    // Racers, the player included.
    int32_t TotalParticipants = 5;
    int32_t EventDurationInMinutes = 1440;
    int32_t LevelsToComplete = 15;
    // The rewarded places, separated by ";"; only their number is read.
    std::string FinishRewards = "ammo:HomingTorpedo:3,ammo:TripleTorpedo:3,upgrade_points:3000;"
                                "ammo:HomingTorpedo:1,ammo:TripleTorpedo:2,upgrade_points:1500;"
                                "ammo:TripleTorpedo:1,upgrade_points:800";
    // The adaptive bot progression runs only while the player's place is
    // this or better (1 = first).
    int32_t PlayerPositionToActivateAdaptiveBotProgression = 1;
    // Chance per step that a strong, medium or weak rival advances.
    float HighPerformanceBotJumpProbability = 0.6f;
    float MediumPerformanceBotJumpProbability = 0.5f;
    float LowPerformanceBotJumpProbability = 0.3f;
    // Share of the race duration after which such a rival finishes.
    float HighPerformingBotFinishingTimePercentage = 0.6f;
    float MidPerformingBotFinishingTimePercentage = 0.8f;
    float LowPerformingBotsFinishingTimePercentage = 0.95f;
    // The strongest rival gains a level whenever the player leads it by more
    // than this many levels.
    int32_t HighPerformanceBotBoostDistance = 2;
    // Seconds between refreshes of the simulated backend.
    float BackendRefreshRateInSeconds = 90.0f;

    // The number of ";"-separated parts of FinishRewards (an empty part
    // counts): 3 with the default.
    int32_t GetRewardPlacesNum() const;

    static void Describe(kit::TypeBuilder<RaceForGloryConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
