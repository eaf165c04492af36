#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The kind of a gun blueprint, by which the gun handler finds it; Undefined blueprints are found by identifier only.
enum class GunType : uint8_t {
    Undefined = 0,
    ArtilleryGun = 1,
    BombHatch = 2,
    BraunM2 = 3,
    FlakGun = 4,
    GatlingGun = 5,
    HeavyCannon = 6,
    StingerLauncher = 7,
    TorpedoLauncher = 8,
};
void Describe(kit::EnumBuilder<GunType>& e);

} // namespace Game::Weapons
