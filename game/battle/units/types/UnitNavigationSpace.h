#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// How a unit moves: on the sea, in the air, not at all (mountains, icebergs,
// ports), or by its own rules.
enum class UnitNavigationSpace : int32_t {
    Naval = 0,
    Aerial = 1,
    Static = 2,
    Dynamic = 3,
};
void Describe(kit::EnumBuilder<UnitNavigationSpace>& e);

} // namespace Game::Units
