#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Menus {

// How the menu scene stages a vehicle (the menu vehicle manager's setting).
enum class MainMenuSettingType : int32_t {
    DefaultUnderwater = 0,
    DefaultSurface = 1,
    ValentinesUnderwater = 2,
};
void Describe(kit::EnumBuilder<MainMenuSettingType>& e);

} // namespace Game::Menus
