#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/types/BoosterOptionData.h"

namespace Game::Player {

// A part of the game that forces boosters into the pre-level choice or asks
// for one option to be accented.
class IBoosterRequester {
public:
    using BoosterConfig = Pellan::PellanKeltaIntegration::Load::BoosterConfig;
    // (Undefined, 1000): no request.
    using AccentRequest = std::pair<BoosterType, int32_t>;
    static constexpr int32_t NoAccentPriority = 1000;

    virtual ~IBoosterRequester() = default;

    // Types that must be among the options; only types of `possible`.
    virtual std::vector<BoosterType> GetRequestedBoosters(const LevelRuntimeConfig& config,
                                                          const std::vector<const BoosterConfig*>& possible) = 0;
    // The lowest priority of all requesters wins.
    virtual AccentRequest GetAccentRequest(const LevelRuntimeConfig& config,
                                           const std::vector<std::shared_ptr<BoosterOptionData>>& selected) = 0;

protected:
    IBoosterRequester() = default;
    IBoosterRequester(const IBoosterRequester&) = default;
    IBoosterRequester& operator=(const IBoosterRequester&) = default;
};

} // namespace Game::Player
