#pragma once

#include <cstdint>

namespace Game::Core {

// Which progression a battle belongs to; the mission flow picks the next
// mission of this progression.
enum class MissionProgressType : int32_t {
    Regular = 0,
    RaidEvent = 1,
    FourXMap = 2,
    FleetBattle = 3,
};

} // namespace Game::Core
