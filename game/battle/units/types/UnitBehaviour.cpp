/*
 * Registers the text name of each side a unit can be on; a new value needs its line here.
 */
#include "game/battle/units/types/UnitBehaviour.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Units {

void Describe(kit::EnumBuilder<UnitBehaviour>& e) {
    e.Name("Game.Units.UnitBehaviour");
    e.Value(UnitBehaviour::Enemy, "Enemy");
    e.Value(UnitBehaviour::Friendly, "Friendly");
    e.Value(UnitBehaviour::Neutral, "Neutral");
}

} // namespace Game::Units
