#pragma once

#include "game/battle/flow/types/UnitType.h"

namespace Game {

// Questions about a unit type answered from its member's name, so that a new
// boss or port type counts without a list to keep up to date.
class UnitTypeExtensions {
public:
    // The name contains "Boss" in any letter case.
    static bool IsBoss(UnitType unitType);
    // The name contains "Port" in any letter case (Transport included).
    static bool IsPort(UnitType unitType);
};

} // namespace Game
