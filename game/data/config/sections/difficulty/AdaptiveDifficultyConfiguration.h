#pragma once

#include <cstdint>
#include <vector>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/sections/difficulty/ScaleDataLookup.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The difficulty ratings allowed at one player level.
class AdaptiveDifficultyRatingIntervalPointData {
public:
    uint32_t Level = 1;
    uint32_t MinimumDifficultyRating = 0;
    uint32_t MaximumDifficultyRating = 100;

    // Level 0 reads as 1.
    void OnAfterDeserialize();

    bool operator==(const AdaptiveDifficultyRatingIntervalPointData&) const = default;

    static void Describe(kit::TypeBuilder<AdaptiveDifficultyRatingIntervalPointData>& type);
};

struct DifficultyRatingIntervalDataSnapshot {
    uint32_t MinRating = 1;
    uint32_t MaxRating = 1;
    bool operator==(const DifficultyRatingIntervalDataSnapshot&) const = default;
};

// How the adaptive difficulty rating of one progress type moves, and the
// interval it is held in by player level. A value record.
class AdaptiveDifficultyData {
public:
    bool IsEnabled = false;
    Game::Core::MissionProgressType ProgressType = Game::Core::MissionProgressType::Regular;
    // The rating rises each time the win streak reaches a multiple of this; 0 never.
    uint32_t WinCountToDifficultyIncrease = 0;
    uint32_t IncreaseAmountOnWin = 0;
    uint32_t DecreaseAmountOnGiveUp = 0;
    // Per continue taken in the mission.
    uint32_t DecreaseAmountPerEgp = 0;
    // Whole days per decay step.
    uint32_t DaysToDifficultyDrop = 0;
    uint32_t DecreaseAmountOnDecay = 0;
    std::vector<AdaptiveDifficultyRatingIntervalPointData> IntervalPointData;

    // Linear between the points around the player level, each end rounded
    // half to even; (1, 1) without points.
    DifficultyRatingIntervalDataSnapshot GetScaledData(uint32_t playerLevel) const;

    bool operator==(const AdaptiveDifficultyData&) const = default;

    static void Describe(kit::TypeBuilder<AdaptiveDifficultyData>& type);
};

// The adaptive rating's rules by progress type. A value record: a copy
// compares equal to its original and finds its entries in its own list.
class AdaptiveDifficultyConfiguration {
public:
    std::vector<AdaptiveDifficultyData> adaptiveDifficultyData;

    const AdaptiveDifficultyData& GetData(Game::Core::MissionProgressType progressType);

    // The configured entries decide; the lookup built from them does not.
    bool operator==(const AdaptiveDifficultyConfiguration& other) const {
        return adaptiveDifficultyData == other.adaptiveDifficultyData;
    }

    static void Describe(kit::TypeBuilder<AdaptiveDifficultyConfiguration>& type);

private:
    ScaleDataLookup<AdaptiveDifficultyData, &AdaptiveDifficultyData::ProgressType> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
