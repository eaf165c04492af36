#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The kind of an ammunition blueprint, by which the ammunition handler finds it.
enum class AmmoType : uint8_t {
    Undefined = 0,
    Shell_762x51mm = 1,
    Shell_203cmSKC34 = 2,
    Shell_305mmCannon = 3,
    BasicTorpedo = 4,
    HomingTorpedo = 5,
    GuidedTorpedo = 6,
    HeavyTorpedo = 7,
    DoubleTorpedo = 8,
    TripleTorpedo = 9,
    ScatteredTorpedo = 10,
    SimpleBomb = 11,
    ExplosiveAAShell = 12,
    StingerRocket = 13,
};
void Describe(kit::EnumBuilder<AmmoType>& e);

} // namespace Game::Weapons
