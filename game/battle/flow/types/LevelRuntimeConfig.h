#pragma once

#include <cstdint>
#include <string>

#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelWeatherType.h"
#include "game/core/types/AnalyticsLevelType.h"

namespace Game {

// One level (one chunk of a mission) as it is played: the level file's
// contents plus what the mission decided on top of them. A next-mission
// handler builds it with the chained builders; afterwards only
// AddAdditionalTorpedoes changes it.
class LevelRuntimeConfig {
public:
    LevelRuntimeConfig(Game::LevelIdentifier levelIdentifier, Game::LevelConfig levelConfig);

    // The identifier the level was asked for: a missing level file plays
    // another file's contents under it.
    Game::LevelIdentifier LevelIdentifier;
    // Owned: the time-limited plane hunt empties its units.
    Game::LevelConfig LevelConfig;
    // The player level the chunk was built for.
    int32_t PlayerLevel = 0;
    // Player level + 1 for the levels of the level order.
    int32_t MissionNumber = 0;
    // Index of this chunk in its mission.
    int32_t ChunkIndex = 0;
    int32_t MissionChunkCount = 1;
    // The primary ammunition's budget before extras; the largest int32 when
    // ammunition is not counted.
    int32_t BaseTorpedoCount = 0;
    // Bought or granted on top, summed by AddAdditionalTorpedoes.
    int32_t AdditionalTorpedoCount = 0;
    // Enemies can damage the player's vehicle (its health bar shows only then).
    bool DamageOn = false;
    bool UseTorpedoCounter = false;
    // The tutorial level's design id; 0 outside tutorials.
    int32_t TutorialVersion = 0;
    bool IsHardLevel = false;
    // The ordinary end rules run (won when no target is left, lost when the
    // vehicle is sunk); most bonus levels end themselves instead.
    bool HasLevelEndConditions = true;

    LevelRuntimeConfig& WithPlayerLevel(int32_t playerLevel, int32_t missionNumber);
    LevelRuntimeConfig& WithChunkInfo(int32_t chunkIndex, int32_t chunkCount);
    LevelRuntimeConfig& WithBaseTorpedoCount(int32_t count);
    LevelRuntimeConfig& WithDamageState(bool on);
    LevelRuntimeConfig& WithUseTorpedoCounter(bool use);
    LevelRuntimeConfig& WithTutorialState(int32_t version);
    LevelRuntimeConfig& WithHardLevelState(bool isHard);
    LevelRuntimeConfig& WithEndLevelCondition(bool whenAllUnitsDestroyed);
    void AddAdditionalTorpedoes(int32_t count) { AdditionalTorpedoCount += count; }

    LevelEnvironmentType EnvironmentType() const { return LevelConfig.EnvironmentType; }
    LevelWeatherType WeatherType() const { return LevelConfig.WeatherType; }
    Game::LevelType LevelType() const { return LevelIdentifier.LevelType; }
    // The base plus the extras, saturating at the largest int32; a negative
    // extra counts as nothing.
    int32_t TotalInitialTorpedoes() const;
    bool IsTutorial() const { return LevelType() == Game::LevelType::Tutorial; }
    // Neither a regular nor a tutorial level.
    bool IsBonusLevel() const;
    bool IsBossLevel() const { return false; }

    // Bonus when a bonus level, Friendly when a unit is friendly, Regular when
    // neither; Boss never. Needs the units' properties.
    Pellan::PellanKeltaIntegration::AnalyticsLevelType GetAnalyticsLevelType() const;
    std::string GetAnalyticsLevelTypeString() const;
    // "[Regular:1,Underwater:0,NightVision:0]": every member in value order,
    // 1 for the level's own value (a combined value matches none).
    std::string GetAnalyticsEnvironmentTypeString() const;
    std::string GetAnalyticsWeatherTypeString() const;
};

} // namespace Game
