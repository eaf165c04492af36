#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The weather effects a level runs.
enum class LevelWeatherType : int32_t {
    Regular = 0,
    LightRain = 1,
    StormRain = 2,
    LightSnow = 3,
    ArcticSnow = 4,
};
void Describe(kit::EnumBuilder<LevelWeatherType>& e);

} // namespace Game
