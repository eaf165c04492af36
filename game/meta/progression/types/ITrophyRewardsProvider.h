#pragma once

#include <cstdint>

#include "game/meta/progression/types/TrophyReward.h"

namespace Game::Meta {

// The trophy road's reward questions, as its screens ask them. Both searches
// look at no more levels than the road's start sequence and pattern hold
// together, and answer the empty record of the given level when they find
// nothing.
class ITrophyRewardsProvider {
public:
    virtual ~ITrophyRewardsProvider() = default;
    // The first level after the given one that carries a reward.
    virtual TrophyReward GetNextReward(int32_t currentLevel) = 0;
    // The nearest level at or below the given one that carries a reward, not
    // below the level where the road started.
    virtual TrophyReward GetLastReward(int32_t currentLevel) = 0;

protected:
    ITrophyRewardsProvider() = default;
    ITrophyRewardsProvider(const ITrophyRewardsProvider&) = default;
    ITrophyRewardsProvider& operator=(const ITrophyRewardsProvider&) = default;
};

} // namespace Game::Meta
