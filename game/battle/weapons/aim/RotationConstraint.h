#pragma once

#include "game/battle/weapons/aim/RotationType.h"
#include "game/core/util/math/Vector2.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The limits of one aim axis: the object it turns and the lowest and highest
// angle in degrees (x the minimum, y the maximum).
class AxisRotationConstraint {
public:
    AxisRotationConstraint() = default;
    AxisRotationConstraint(Weapons::RotationType rotationType, Core::Vector2<float> rotationIntervals)
        : RotationType(rotationType), RotationIntervals(rotationIntervals) {}

    Weapons::RotationType RotationType = Weapons::RotationType::GunBody;
    Core::Vector2<float> RotationIntervals;

    bool operator==(const AxisRotationConstraint&) const = default;

    static void Describe(kit::TypeBuilder<AxisRotationConstraint>& type);
};

// The aim limits of a gun in one view and environment: x for pitch, y for yaw.
class RotationConstraint {
public:
    RotationConstraint() = default;
    explicit RotationConstraint(Core::Vector2<AxisRotationConstraint> rotationConstraints)
        : RotationConstraints(rotationConstraints) {}

    Core::Vector2<AxisRotationConstraint> RotationConstraints;

    bool operator==(const RotationConstraint&) const = default;

    static void Describe(kit::TypeBuilder<RotationConstraint>& type);
};

} // namespace Game::Weapons
