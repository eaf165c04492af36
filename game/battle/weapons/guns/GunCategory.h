#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// What kind of weapon a gun is, for the screens.
enum class GunCategory : uint8_t {
    Launcher = 0,
    MachineGun = 1,
    Cannon = 2,
    AntiAir = 3,
};
void Describe(kit::EnumBuilder<GunCategory>& e);

} // namespace Game::Weapons
