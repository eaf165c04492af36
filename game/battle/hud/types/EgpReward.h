#pragma once

#include <cstdint>

namespace Game::Core::UI {

// What a taken continue offer of the loss screen grants.
struct EgpReward {
    int32_t Torpedo = 0;
    int32_t HealPercent = 0;

    EgpReward() = default;
    EgpReward(int32_t torpedo, int32_t healPercent) : Torpedo(torpedo), HealPercent(healPercent) {}
};

} // namespace Game::Core::UI
