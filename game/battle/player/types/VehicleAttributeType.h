#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The kinds of special vehicle attributes. DamageReduction and Unidentified
// have no attribute class.
enum class VehicleAttributeType : uint8_t {
    Unidentified = 0,
    ExtraAmmunition = 1,
    XpGain = 2,
    DamageReduction = 3,
    Ramming = 4,
    Diving = 5,
    Charm = 6,
    RocketBarrage = 7,
    Zeppelin = 8,
};
void Describe(kit::EnumBuilder<VehicleAttributeType>& e);

} // namespace Game::Player
