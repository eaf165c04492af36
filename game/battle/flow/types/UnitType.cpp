/*
 * Gives every unit number its text name for reflection. The names carry meaning beyond display:
 * UnitTypeExtensions looks them up and decides from the letters in them whether a unit is a boss
 * or a port. A unit added to the enum needs an entry here, because a value without a name is
 * neither.
 */
#include "game/battle/flow/types/UnitType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<UnitType>& e) {
    e.Name("Game.UnitType");
    e.Value(UnitType::None, "None");
    e.Value(UnitType::AirCarrier, "AirCarrier");
    e.Value(UnitType::AirCarrier2, "AirCarrier2");
    e.Value(UnitType::Attacker, "Attacker");
    e.Value(UnitType::Battleship, "Battleship");
    e.Value(UnitType::Battleship2, "Battleship2");
    e.Value(UnitType::Bulker, "Bulker");
    e.Value(UnitType::Bulker2, "Bulker2");
    e.Value(UnitType::Bulker3_planes, "Bulker3_planes");
    e.Value(UnitType::Bulker4_boxes, "Bulker4_boxes");
    e.Value(UnitType::Cruiser, "Cruiser");
    e.Value(UnitType::Destroyer, "Destroyer");
    e.Value(UnitType::Destroyer2, "Destroyer2");
    e.Value(UnitType::Destroyer3, "Destroyer3");
    e.Value(UnitType::Destroyer3_ram, "Destroyer3_ram");
    e.Value(UnitType::Destroyer3_shootBack, "Destroyer3_shootBack");
    e.Value(UnitType::Hospital, "Hospital");
    e.Value(UnitType::Mountain, "Mountain");
    e.Value(UnitType::Mountain2, "Mountain2");
    e.Value(UnitType::Mountain3, "Mountain3");
    e.Value(UnitType::Plane1, "Plane1");
    e.Value(UnitType::Plane2, "Plane2");
    e.Value(UnitType::Mountain4, "Mountain4");
    e.Value(UnitType::Mountain5, "Mountain5");
    // Ends in a lower-case "port", which the search for "Port" finds because it ignores case, so
    // this mountain counts as a port.
    e.Value(UnitType::Mountain3_port, "Mountain3_port");
    e.Value(UnitType::SmallTorpedoBoat, "SmallTorpedoBoat");
    e.Value(UnitType::Submarine, "Submarine");
    e.Value(UnitType::Submarine2, "Submarine2");
    e.Value(UnitType::Tanker, "Tanker");
    e.Value(UnitType::Tanker2, "Tanker2");
    // Both transports contain "port" inside "Transport" and so count as ports too.
    e.Value(UnitType::Transport, "Transport");
    e.Value(UnitType::Transport2, "Transport2");
    e.Value(UnitType::Triton, "Triton");
    e.Value(UnitType::SubmarineDive, "SubmarineDive");
    e.Value(UnitType::TritonDive, "TritonDive");
    e.Value(UnitType::Plane2_shootBack, "Plane2_shootBack");
    e.Value(UnitType::Submarine2_shootBack, "Submarine2_shootBack");
    e.Value(UnitType::Iceberg, "Iceberg");
    // The "Boss" ending is what makes IsBoss answer true for this unit and the two after it; a
    // rename that drops it would change the answer.
    e.Value(UnitType::DestroyerArtilleryBoss, "DestroyerArtilleryBoss");
    e.Value(UnitType::DestroyerStingerBoss, "DestroyerStingerBoss");
    e.Value(UnitType::SubmarineHomingBoss, "SubmarineHomingBoss");
    e.Value(UnitType::Mountain_fire, "Mountain_fire");
    e.Value(UnitType::NavalMine, "NavalMine");
    e.Value(UnitType::PortA, "PortA");
    e.Value(UnitType::PortB, "PortB");
    e.Value(UnitType::PortC, "PortC");
    e.Value(UnitType::PortD, "PortD");
    e.Value(UnitType::PlaneParatrooper, "PlaneParatrooper");
    e.Value(UnitType::Paratrooper, "Paratrooper");
    // A port by its name as well: the word may stand anywhere in it.
    e.Value(UnitType::LandingPort1, "LandingPort1");
    e.Value(UnitType::ShipUnitSpawner, "ShipUnitSpawner");
    e.Value(UnitType::TankerCargo, "TankerCargo");
}

} // namespace Game
