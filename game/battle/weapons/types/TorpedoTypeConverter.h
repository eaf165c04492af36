#pragma once

#include <string_view>

#include "game/battle/weapons/types/TorpedoType.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// Tells torpedo ammunition from other ammunition by its identifier.
class TorpedoTypeConverter {
public:
    // The name as a TorpedoType in any letter case, or a number; false
    // (and BasicTorpedo) otherwise.
    static bool ReturnTorpedoType(std::string_view typeName, TorpedoType& torpedoType);
    static bool ReturnTorpedoType(const IHaveIdentity& haveIdentity, TorpedoType& torpedoType);
    // A TorpedoType name exactly, or any name that contains "Torpedo" in any
    // letter case ("ScatteredTorpedo", "scatteredtorpedo", "MiniTorpedoPack").
    static bool IsTorpedoType(std::string_view typeName);
    static bool IsTorpedo(const IHaveIdentity& haveIdentity);
};

} // namespace Game::Weapons
