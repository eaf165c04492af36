#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The stats of a projectile blueprint.
enum class ProjectileStatType : uint8_t {
    MuzzleVelocity = 0,
    Damage = 1,
};
void Describe(kit::EnumBuilder<ProjectileStatType>& e);

} // namespace Game::Weapons
