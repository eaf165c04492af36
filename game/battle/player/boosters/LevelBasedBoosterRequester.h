#pragma once

#include <vector>

#include "game/battle/player/boosters/IBoosterRequester.h"

namespace Game::Player {

// Forces thermal vision on night-vision levels and one of the valuable
// boosters into the choice, and accents the booster unlocked by the mission
// just finished (else the most expensive valuable one).
class LevelBasedBoosterRequester final : public IBoosterRequester {
public:
    static constexpr int32_t JustUnlockedPriority = 5;
    static constexpr int32_t ValuablePriority = 10;

    LevelBasedBoosterRequester() { _requested.reserve(5); }

    std::vector<BoosterType> GetRequestedBoosters(const LevelRuntimeConfig& config,
                                                  const std::vector<const BoosterConfig*>& possible) override;
    AccentRequest GetAccentRequest(const LevelRuntimeConfig& config,
                                   const std::vector<std::shared_ptr<BoosterOptionData>>& selected) override;

private:
    std::vector<BoosterType> _requested;
};

} // namespace Game::Player
