#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Game::Units {

// How a moving unit is driven, for the movement systems.
struct MoveComponent {
    float ForwardForce = 0.0f;
    float TurningForce = 0.0f;
    // Radians per second.
    float MaxAngularVelocity = 0.0f;
    // Degrees.
    float MaxTurningAngle = 0.0f;
    // World points; none until the first path arrives.
    std::optional<std::vector<engine::Vector3>> Path;
};

} // namespace Game::Units
