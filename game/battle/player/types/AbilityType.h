#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The player's timed abilities; the key of the ability configuration.
enum class AbilityType : int32_t {
    Unidentified = 0,
    SkipBombPlanes = 1,
    Ram = 2,
    Diving = 3,
    Charm = 4,
    RocketBarrage = 5,
    Zeppelin = 6,
};
void Describe(kit::EnumBuilder<AbilityType>& e);

} // namespace Game
