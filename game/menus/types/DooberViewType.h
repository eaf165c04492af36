#pragma once

#include <cstdint>

namespace Game::Menus {

// The looks of the generic reward icons that fly to their counters.
enum class DooberViewType : int32_t {
    LegacyRewardDoober = 0,
    TrophyCrateDoober = 1,
    TrophyMissionDoober = 2,
    TrophyAmmoDoober = 3,
};

} // namespace Game::Menus
