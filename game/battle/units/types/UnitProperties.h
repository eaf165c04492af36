#pragma once

#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/battle/units/types/UnitNavigationSpace.h"

namespace Game::Units {

// The static facts of a unit model, copied into every level unit when a
// level is read, so that questions about a level ("has planes", "has a
// friendly ship") need no model loaded.
struct UnitProperties {
    ::Game::UnitType UnitType = ::Game::UnitType::None;
    UnitNavigationSpace NavigationSpace = UnitNavigationSpace::Naval;
    UnitBehaviour Behaviour = UnitBehaviour::Enemy;
    // The unit can hurt the player's vehicle.
    bool IsDamaging = false;

    bool operator==(const UnitProperties&) const = default;
};

} // namespace Game::Units
