#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The kind of a level. A bit set, so that option tables can name several
// kinds; a level itself has exactly one.
enum class LevelType : int32_t {
    Regular = 1,
    Tutorial = 2,
    BonusAirplane = 4,
    BonusPlaneHunt = 8,
    BonusCargoHunt = 16,
    BonusParatrooperHunt = 32,
};
void Describe(kit::EnumBuilder<LevelType>& e);

} // namespace Game
