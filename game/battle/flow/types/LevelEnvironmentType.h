#pragma once

#include <cstdint>

namespace Game {

// Where a level is played; a bit set, so a level can name several.
enum class LevelEnvironmentType : int32_t {
    Regular = 1,
    Underwater = 2,
    NightVision = 4,
};

} // namespace Game
