#pragma once

// Forward declarations of engine/constraints, for headers that only name its types.

namespace engine {

class AimConstraint;
class Constraint;
class ConstraintSolver;
struct ConstraintSource;
class LookAtConstraint;
class PositionConstraint;
class RotationConstraint;

} // namespace engine
