#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The stats of an ammunition blueprint: the reload time between two shots of it.
enum class AmmoStatType : uint8_t {
    Cooldown = 0,
};
void Describe(kit::EnumBuilder<AmmoStatType>& e);

} // namespace Game::Weapons
