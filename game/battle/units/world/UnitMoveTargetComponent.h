#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Units {

// Where a unit is heading, on the ground plane (world x and z).
struct UnitMoveTargetComponent {
    engine::Vector2 TargetPosition{0.0f};
};

} // namespace Game::Units
