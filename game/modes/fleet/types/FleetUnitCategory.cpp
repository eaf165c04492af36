/*
 * Gives reflection the category's full name and a name for each value, None included. A category
 * added to the enum needs its own pair here as well, or reflection will not know its name.
 */
#include "game/modes/fleet/types/FleetUnitCategory.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Fleet {

void Describe(kit::EnumBuilder<FleetUnitCategory>& e) {
    e.Name("Game.Fleet.FleetUnitCategory")
        .Values({{FleetUnitCategory::None, "None"},
                 {FleetUnitCategory::AirCarrier, "AirCarrier"},
                 {FleetUnitCategory::Battleship, "Battleship"},
                 {FleetUnitCategory::SmallBoats, "SmallBoats"},
                 {FleetUnitCategory::Cruiser, "Cruiser"},
                 {FleetUnitCategory::Destroyer, "Destroyer"},
                 {FleetUnitCategory::Support, "Support"}});
}

} // namespace Game::Fleet
