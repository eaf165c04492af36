#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// Where a level is played; a bit set, so a level can name several.
enum class LevelEnvironmentType : int32_t {
    Regular = 1,
    Underwater = 2,
    NightVision = 4,
};
void Describe(kit::EnumBuilder<LevelEnvironmentType>& e);

} // namespace Game
