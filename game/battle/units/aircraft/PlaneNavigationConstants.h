#pragma once

namespace Game::Units {

// The distances and heights the plane tasks fly by, in world units above the
// target's level.
struct PlaneNavigationConstants {
    // Height of circling and of the start of an attack run.
    static constexpr float DesiredFlightHeight = 125.0f;
    // Radius of circling and of the positioning point.
    static constexpr float DesiredCircleRadius = 450.0f;
    // Horizontal distance from the target of an attack run's start and of
    // the lap waypoints.
    static constexpr float DesiredStartAttackDistance = 875.0f;
    // How far before the target the dive ends, and how far beyond it the
    // pull-up point lies.
    static constexpr float DesiredAttackEndDistance = 250.0f;
    // The height change one lap (or one positioning leg) is counted on.
    static constexpr float MaximumHeightChangeAtOnce = 100.0f;
    // Degrees by which an approach is turned off the direct line.
    static constexpr float AttackTurnAngle = 52.5f;
};

} // namespace Game::Units
