#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Fleet {

// The class of a warship; it decides which slots of the board it may take.
enum class FleetUnitCategory : int32_t {
    None = 0,
    AirCarrier = 1,
    Battleship = 2,
    SmallBoats = 3,
    Cruiser = 4,
    Destroyer = 5,
    Support = 6,
};
void Describe(kit::EnumBuilder<FleetUnitCategory>& e);

} // namespace Game::Fleet
