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
};

// A gain of rank points as the rank view has shown it.
struct RankUpdateData {
    XpToRankMapData PrevXpRankData;
    XpToRankMapData CurrentXpRankData;
    int64_t PrevXp = 0;
    int64_t CurrentXp = 0;

    bool RankedUp() const { return PrevXpRankData.Rank < CurrentXpRankData.Rank; }
};

// The rank view has finished showing a gain; the pending rank-up is closed.
struct RankUpdatedSignal {
    RankUpdateData Data;
};

} // namespace Game::Meta
