/*
 * Registers the text name of each way a unit can move, under the type's full name; a new value
 * needs its line here.
 */
#include "game/battle/units/types/UnitNavigationSpace.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Units {

void Describe(kit::EnumBuilder<UnitNavigationSpace>& e) {
    e.Name("Game.Units.UnitNavigationSpace");
    e.Value(UnitNavigationSpace::Naval, "Naval");
    e.Value(UnitNavigationSpace::Aerial, "Aerial");
    e.Value(UnitNavigationSpace::Static, "Static");
    e.Value(UnitNavigationSpace::Dynamic, "Dynamic");
}

} // namespace Game::Units
