#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The torpedo kinds of the player's ammunition. The ammunition inventory
// keeps its counts under these names.
enum class TorpedoType : uint8_t {
    BasicTorpedo = 0,
    HomingTorpedo = 1,
    GuidedTorpedo = 2,
    HeavyTorpedo = 3,
    DoubleTorpedo = 4,
    TripleTorpedo = 5,
    ScatteredTorpedo = 6,
};
void Describe(kit::EnumBuilder<TorpedoType>& e);

} // namespace Game::Weapons
