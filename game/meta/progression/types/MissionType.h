#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// What a mission contains; a bit set.
enum class MissionType : uint8_t {
    SearchAndDestroy = 1,
    Escort = 2,
    Boss = 4,
    Naval = 8,
    Aerial = 16,
    Underwater = 32,
    Port = 64,
};
void Describe(kit::EnumBuilder<MissionType>& e);

} // namespace Game::Meta
