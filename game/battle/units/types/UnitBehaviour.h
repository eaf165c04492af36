#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// Whose side a unit is on. Friendly units are not targets: sinking the
// hospital ship loses the level.
enum class UnitBehaviour : int32_t {
    Enemy = 0,
    Friendly = 1,
    Neutral = 2,
};
void Describe(kit::EnumBuilder<UnitBehaviour>& e);

} // namespace Game::Units
