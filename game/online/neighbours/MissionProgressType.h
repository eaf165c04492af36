#pragma once

#include <cstdint>

namespace Game::Online {

// Which progression a mission belongs to. The game flow owns the value; the
// online services only read it. Until the game flow's own type exists this one
// stands in, with the same names and numbers.
enum class MissionProgressType : int32_t { Regular = 0, RaidEvent = 1, FourXMap = 2, FleetBattle = 3 };

} // namespace Game::Online
