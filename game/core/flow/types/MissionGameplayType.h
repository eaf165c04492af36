#pragma once

#include <cstdint>

namespace Game::Core {

// How a battle is played: through the periscope in the mission scene, or as
// the automatic fleet battle in the fleet scene.
enum class MissionGameplayType : int32_t {
    FirstPersonBattle = 0,
    FleetBattle = 1,
};

} // namespace Game::Core
