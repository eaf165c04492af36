#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The kind of a projectile blueprint, by which the projectile handler finds it.
enum class ProjectileType : uint8_t {
    Undefined = 0,
    Pellet_762x51mm = 1,
    Pellet_203cmSKC34 = 2,
    Pellet_305mmCannon = 3,
    BasicTorpedoHead = 4,
    HomingTorpedoHead = 5,
    GuidedTorpedoHead = 6,
    HeavyTorpedoHead = 7,
    DoubleTorpedoHead = 8,
    TripleTorpedoHead = 9,
    ScatteredTorpedoHead = 10,
    SimpleBombProjectile = 11,
    ExplosiveAABullet = 12,
    StingerRocketHead = 13,
};
void Describe(kit::EnumBuilder<ProjectileType>& e);

} // namespace Game::Weapons
