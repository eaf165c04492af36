/*
 * Fixes the number of each unit kind and declares the function that names them. The order of the
 * entries follows the numbers and groups nothing: Mountain4 comes after the planes. A new kind
 * also needs a name in Describe, since the boss and port questions are answered from it.
 */
#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The enemy and neutral unit kinds that level files place. Level files hold
// the numbers, so no number ever moves (11 names no unit).
enum class UnitType : int32_t {
    None = 0,
    AirCarrier = 1,
    AirCarrier2 = 2,
    Attacker = 3,
    Battleship = 4,
    Battleship2 = 5,
    Bulker = 6,
    Bulker2 = 7,
    Bulker3_planes = 8,
    Bulker4_boxes = 9,
    Cruiser = 10,
    Destroyer = 12,
    Destroyer2 = 13,
    Destroyer3 = 14,
    Destroyer3_ram = 15,
    Destroyer3_shootBack = 16,
    Hospital = 17,
    Mountain = 18,
    Mountain2 = 19,
    Mountain3 = 20,
    Plane1 = 21,
    Plane2 = 22,
    Mountain4 = 23,
    Mountain5 = 24,
    Mountain3_port = 25,
    SmallTorpedoBoat = 26,
    Submarine = 27,
    Submarine2 = 28,
    Tanker = 29,
    Tanker2 = 30,
    Transport = 31,
    Transport2 = 32,
    Triton = 33,
    SubmarineDive = 34,
    TritonDive = 35,
    Plane2_shootBack = 36,
    Submarine2_shootBack = 37,
    Iceberg = 38,
    DestroyerArtilleryBoss = 39,
    DestroyerStingerBoss = 40,
    SubmarineHomingBoss = 41,
    Mountain_fire = 42,
    NavalMine = 43,
    PortA = 44,
    PortB = 45,
    PortC = 46,
    PortD = 47,
    PlaneParatrooper = 48,
    Paratrooper = 49,
    LandingPort1 = 50,
    ShipUnitSpawner = 51,
    // The highest number in use: the next unit takes 53, so that numbers already written keep
    // their meaning.
    TankerCargo = 52,
};
void Describe(kit::EnumBuilder<UnitType>& e);

} // namespace Game
