#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// Who speaks a mission hint.
enum class CharacterType : int32_t {
    None = 0,
    YoungWomanCaptain1 = 1,
    Radio1 = 2,
    OldMaleCaptain1 = 3,
    YoungMaleSoldier1 = 4,
};
void Describe(kit::EnumBuilder<CharacterType>& e);

} // namespace Game
