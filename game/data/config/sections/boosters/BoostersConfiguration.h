#pragma once

#include <cstdint>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/boosters/BoostersConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Pellan::PellanKeltaIntegration::Load {

// The pre-level booster offer: how many boosters, from which level, and the
// screen's switches; the boosters and the re-roll table are the typed part.
class BoostersConfiguration final : public RemoteConfig::DeserializedConfiguration<BoostersConfigDeserialized> {
public:
    // Boosters offered before a non-bonus level; 0 offers none.
    int32_t PreLevelBoostersAmount = 3;
    // The offer also comes at the start of a level's later chunks.
    bool UsePreChunkBoosters = true;
    // Before each non-bonus level from StartLevel on, queue the hard-level
    // torpedoes screen.
    bool ShouldDisplayHardLevelTorpedoesScreen = false;
    // Torpedoes that screen grants (the load-out screen reads it too).
    int32_t HardLevelTorpedoes = 5;
    // First player level with a pre-level offer.
    int32_t StartLevel = 1;
    // Boosters that can be active in one level.
    int32_t MaxBoostersPerLevel = 1;
    // Seconds between air-support strikes.
    float AirSupportCooldown = 8.0f;
    // Seconds before the offer screen can be skipped by a tap.
    float TapToSkipDelay = 3.0f;
    // Thermal vision is offered only in dark levels.
    bool SkyboxLimitationForThermal = false;
    // The regular offer also shows a still-locked booster.
    bool ShowLockedBooster = false;
    // The offer cards run their slot-machine animation.
    bool UseSlotAnim = false;
    // The second design of the offer screen.
    bool UseV2Screen = false;

    // The boosters of a mission of that progression: the raid event's own
    // list during a raid, this section's otherwise. Reads the sections
    // through ConfigManager; throws before configuration start-up.
    static IBoosterConfigProvider& GetBoosterConfigProvider(Game::Core::MissionProgressType progressType);
    static IBoosterConfigProvider& GetBoosterConfigProvider(Game::Core::MissionProgressType progressType,
                                                            RemoteConfig::ConfigManager& config);

    int32_t GetRerollPrice(int32_t rollCount) { return GetDeserialized().RollConfig.GetRerollPrice(rollCount); }
    bool HasRerollPrices() { return GetDeserialized().RollConfig.HasRerollPrices(); }
    float GetRandomWeight(Game::BoosterType type, int32_t rollCount) {
        return GetDeserialized().RollConfig.GetRandomWeight(type, rollCount);
    }

    static void Describe(kit::TypeBuilder<BoostersConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
