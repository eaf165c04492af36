#pragma once

#include <string_view>

#include "game/battle/weapons/types/TorpedoType.h"

namespace Game::Weapons {

// Tells torpedo ammunition from other ammunition by its identifier.
class TorpedoTypeConverter {
public:
    // A TorpedoType name exactly, or any name that contains "Torpedo" in any
    // letter case ("ScatteredTorpedo", "scatteredtorpedo", "MiniTorpedoPack").
    static bool IsTorpedoType(std::string_view typeName);
};

} // namespace Game::Weapons
