#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/config/sections/difficulty/DataCalculationType.h"
#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The plane hunt's values at one count of bonus levels played.
struct PlaneHuntScalePoint {
    uint32_t Level = 0;
    // Planes per squad of the opening wave.
    uint32_t SquadSize = 0;
    // Time limit in seconds.
    float LevelDuration = 0.0f;
    uint32_t InitialPlaneCount = 0;
    // Most planes alive at once.
    uint32_t MaxPlaneCount = 0;
    // Seconds between two respawned planes.
    float RespawnDelay = 0.0f;
    // Damage to the player is cancelled and costs this many seconds of the
    // time limit per hit point.
    float TimeReductionPerDamage = 0.0f;

    bool operator==(const PlaneHuntScalePoint&) const = default;

    static void Describe(kit::TypeBuilder<PlaneHuntScalePoint>& type);
};

// What a plane hunt plays with.
struct PlaneHuntScaledData {
    float LevelDuration = 0.0f;
    // At least 1 whenever there are points.
    uint32_t SquadSize = 0;
    uint32_t InitialPlaneCount = 0;
    uint32_t MaxPlaneCount = 0;
    float RespawnDelay = 0.0f;
    float TimeReductionPerDamage = 0.0f;

    bool operator==(const PlaneHuntScaledData&) const = default;
};

// The time-limited plane hunt, harder with every bonus level played.
class PlaneHuntConfiguration final : public BonusLevelConfigurationBase {
public:
    // Ascending by Level.
    std::vector<PlaneHuntScalePoint> LevelScalingPoints{{1, 5, 10.0f, 2, 5, 5.0f, 0.005f}};
    Load::DataCalculationType DataCalculationType = Load::DataCalculationType::Interpolation;
    // Levels to choose from past the table in Discrete mode; absent counts as
    // empty.
    std::optional<std::vector<int32_t>> pool;

    Load::BonusLevelType BonusLevelType() const override { return Load::BonusLevelType::TimeLimitedPlaneHunt; }

    // The values for the player's count of bonus levels. Past the table in
    // Discrete mode the pick is seeded with the level, so a level always
    // plays the same; pool entries that name no point are passed over (the
    // pool itself is the configuration's and stays as it was).
    PlaneHuntScaledData GetScaledData(uint32_t level) const;

    static void Describe(kit::TypeBuilder<PlaneHuntConfiguration>& type);

private:
    PlaneHuntScaledData Interpolated(uint32_t level) const;
    PlaneHuntScaledData Discrete(uint32_t level) const;
};

} // namespace Pellan::PellanKeltaIntegration::Load
