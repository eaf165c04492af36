/*
 * Picks which boosters a level puts into the offer and which offered one gets the accent. Both
 * answers depend on the level's runtime configuration and the rows or options passed in. The
 * forced list holds at most two entries, thermal vision first, then one random valuable row. The
 * accent is decided separately from the selected options, with the unlock level tested before
 * price.
 */
#include "game/battle/player/boosters/LevelBasedBoosterRequester.h"

#include <algorithm>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Player {

std::vector<BoosterType> LevelBasedBoosterRequester::GetRequestedBoosters(
    const LevelRuntimeConfig& config, const std::vector<const BoosterConfig*>& possible) {
    // Scratch list of valuable types, kept as a member to reuse its storage. Without this clear,
    // rows from an earlier call could be drawn.
    _requested.clear();
    std::vector<BoosterType> requested;
    // The environment is a set of bit flags, so night vision counts even when other flags are set.
    const auto environment = static_cast<int32_t>(config.EnvironmentType());
    const bool night = (environment & static_cast<int32_t>(LevelEnvironmentType::NightVision)) != 0;
    if (night && std::any_of(possible.begin(), possible.end(),
                             [](const BoosterConfig* row) { return row->Type == BoosterType::ThermalVision; })) {
        requested.push_back(BoosterType::ThermalVision);
    }
    for (const BoosterConfig* row : possible) {
        if (row->IsValuable) {
            _requested.push_back(row->Type);
        }
    }
    if (!_requested.empty()) {
        // The index is used unchecked, so the draw must exclude its upper bound: with 3 candidates
        // it may be 0, 1 or 2. The emptiness test above keeps the range from being 0 to 0.
        const int index = kit::EngineRandom::Shared().Range(0, static_cast<int>(_requested.size()));
        requested.push_back(_requested[static_cast<size_t>(index)]);
    }
    return requested;
}

IBoosterRequester::AccentRequest LevelBasedBoosterRequester::GetAccentRequest(
    const LevelRuntimeConfig& config, const std::vector<std::shared_ptr<BoosterOptionData>>& selected) {
    for (const auto& option : selected) {
        if (option->BoosterConfig && option->BoosterConfig->UnlockLevel == config.PlayerLevel) {
            return {option->Type, JustUnlockedPriority};
        }
    }
    // Sorting a copy leaves the caller's order alone. The stable sort keeps equal prices in offer
    // order, and an option without configuration sorts as price 0 and is then passed over.
    std::vector<std::shared_ptr<BoosterOptionData>> byPrice = selected;
    std::stable_sort(byPrice.begin(), byPrice.end(), [](const auto& a, const auto& b) {
        const int32_t pa = a->BoosterConfig ? a->BoosterConfig->PointsPrice : 0;
        const int32_t pb = b->BoosterConfig ? b->BoosterConfig->PointsPrice : 0;
        return pa > pb;
    });
    for (const auto& option : byPrice) {
        if (option->BoosterConfig && option->BoosterConfig->IsValuable) {
            return {option->Type, ValuablePriority};
        }
    }
    return {BoosterType::Undefined, NoAccentPriority};
}

} // namespace Game::Player
