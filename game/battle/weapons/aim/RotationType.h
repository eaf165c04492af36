#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// Which object an aim axis turns: the gun's body, the camera or the whole vehicle.
enum class RotationType : uint8_t {
    GunBody = 0,
    Camera = 1,
    Vehicle = 2,
};
void Describe(kit::EnumBuilder<RotationType>& e);

} // namespace Game::Weapons
