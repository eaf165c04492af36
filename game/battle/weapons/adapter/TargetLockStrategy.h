#pragma once

#include <span>

#include "engine/math/MathTypes.h"

namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Weapons {

// The aim's lock: among the units in sight, the one closest to the aim's
// direction within 15 degrees of it. On equal angles the later unit wins.
class TargetLockStrategy {
public:
    static constexpr float MaxLockAngle = 15.0f;

    static bool FindTargetToLock(std::span<Units::CoreGameUnit* const> availableUnits, engine::Vector3 position,
                                 engine::Vector3 forward, Units::CoreGameUnit*& lockedUnit);

    // Degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(engine::Vector3 from, engine::Vector3 to);
};

} // namespace Game::Weapons
