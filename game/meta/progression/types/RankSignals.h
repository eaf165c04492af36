#pragma once

#include <cstdint>
#include <string>

namespace Game::Meta {

// One rank as the rank view shows it: the totals where it starts and where
// the next one starts, and its icon.
struct XpToRankMapData {
    int64_t LowerBoundXp = 0;
    int64_t UpperBoundXp = 0;
    int32_t Rank = 0;
    std::string Icon;

    // "Rank: 3, 200<>300 Rank3"
    std::string ToString() const {
        return "Rank: " + std::to_string(Rank) + ", " + std::to_string(LowerBoundXp) + "<>" +
               std::to_string(UpperBoundXp) + " " + Icon;
    }
    // The share of the rank's span the total has reached; 0 for a rank
    // without a span.
    float ProgressOf(int64_t xp) const {
        if (UpperBoundXp == LowerBoundXp) {
            return 0.0f;
        }
        return static_cast<float>(xp - LowerBoundXp) / static_cast<float>(UpperBoundXp - LowerBoundXp);
    }
};

// A gain of rank points as the rank view has shown it.
struct RankUpdateData {
    XpToRankMapData PrevXpRankData;
    XpToRankMapData CurrentXpRankData;
    int64_t PrevXp = 0;
    int64_t CurrentXp = 0;

    float PrevProgress() const { return PrevXpRankData.ProgressOf(PrevXp); }
    float CurrentProgress() const { return CurrentXpRankData.ProgressOf(CurrentXp); }
    bool RankedUp() const { return PrevXpRankData.Rank < CurrentXpRankData.Rank; }
};

// The rank view has finished showing a gain; the pending rank-up is closed.
struct RankUpdatedSignal {
    RankUpdateData Data;
};

} // namespace Game::Meta
