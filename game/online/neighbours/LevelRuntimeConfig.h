#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/online/analytics/AnalyticsLevelType.h"
#include "game/online/neighbours/LevelIdentifier.h"

namespace Game::Online {

// Where the player's vehicle starts (bit flags; a level uses one).
enum class LevelEnvironmentType : int32_t { Regular = 1, Underwater = 2, NightVision = 4 };
enum class LevelWeatherType : int32_t { Regular = 0, LightRain = 1, StormRain = 2, LightSnow = 3, ArcticSnow = 4 };

// One level as played, as far as the analytics reads it. The battle flow's
// own record (with the level file it is built from) replaces this one; until
// then the facts the analytics asks of the level file are plain members.
struct LevelRuntimeConfig {
    Online::LevelIdentifier LevelIdentifier;
    int32_t PlayerLevel = 0;
    int32_t BaseTorpedoCount = 0;
    int32_t AdditionalTorpedoCount = 0;
    bool DamageOn = false;
    bool UseTorpedoCounter = false;

    // From the level file.
    LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
    LevelWeatherType WeatherType = LevelWeatherType::Regular;
    bool HasFriendlyShips = false;
    bool HasDamagingUnits = false;
    // The level's units counted per unit type name, in the order the types
    // first appear.
    std::vector<std::pair<std::string, int32_t>> UnitTypeCounts;

    Online::LevelType LevelType() const { return LevelIdentifier.LevelType; }
    // Neither a regular nor a tutorial level.
    bool IsBonusLevel() const;

    Pellan::PellanKeltaIntegration::AnalyticsLevelType GetAnalyticsLevelType() const;
    std::string GetAnalyticsLevelTypeString() const;
    // "[Regular:1,Underwater:0,NightVision:0]": every member in value order, 1
    // for the level's own value (a combined value matches none).
    std::string GetAnalyticsEnvironmentTypeString() const;
    std::string GetAnalyticsWeatherTypeString() const;
    // "[Tanker:2,Destroyer:1]".
    std::string GetUnitsTypeString() const;
};

} // namespace Game::Online
