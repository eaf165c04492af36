#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The stats of an enemy's curve-flying projectile; its speed comes from the firing gun.
enum class CurveProjectileStatType : uint8_t {
    Swing = 0,
    Speed = 1,
    MinimumCurveHeight = 2,
    MaximumCurveHeight = 3,
};
void Describe(kit::EnumBuilder<CurveProjectileStatType>& e);

} // namespace Game::Weapons
