#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The player's vehicles. The names are the vehicles' identifiers everywhere (saves, configuration, shards, the upgrade sheet).
enum class PlayerVehicleType : uint8_t {
    Undefined = 0,
    VIISubmarine = 1,
    GatoSubmarine = 2,
    HipperCruiser = 3,
    i58Submarine = 4,
    HmsM1Submarine = 5,
    BalaoSubmarine = 6,
    UssTangSubmarine = 7,
    NautilusSubmarine = 8,
    VF14Submarine = 9,
    UssCloverfield = 10,
    Zeppelin = 11,
};
void Describe(kit::EnumBuilder<PlayerVehicleType>& e);

} // namespace Game::Player
