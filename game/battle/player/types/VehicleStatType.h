#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The stats of a player vehicle blueprint.
enum class VehicleStatType : uint8_t {
    HealthPoints = 0,
};
void Describe(kit::EnumBuilder<VehicleStatType>& e);

} // namespace Game::Player
