#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/core/util/math/Vector2.h"

namespace Game::Weapons {

// Turns one transform in pitch and yaw towards a world point, within the
// limits of each axis, damped or at once. Authored on a gun's template as
// part of its AimHelper.
class AimConstraint {
public:
    engine::Ref<engine::Transform> transform;
    // x for pitch, y for yaw.
    Core::Vector2<AxisRotationConstraint> rotationConstraints{
        AxisRotationConstraint(RotationType::GunBody, {-180.0f, 180.0f}),
        AxisRotationConstraint(RotationType::GunBody, {-180.0f, 180.0f})};
    // Which of pitch (x) and yaw (y) this constraint drives.
    Core::Vector2<bool> axis{false, false};
    bool useDamping = true;
    // Degrees per second.
    float dampMaxSpeed = 180.0f;
    float dampSmoothTime = 0.075f;

    // One step towards `position` (the whole way when instant or undamped),
    // using the running frame's delta time.
    void AimAt(engine::Vector3 position, bool isInstant);
    // Back to the transform's angles at rest, on the driven axes, when it
    // carries a RotationResetComponent.
    void Reset();

private:
    float _angularSpeedX = 0.0f;
    float _angularSpeedY = 0.0f;
};

} // namespace Game::Weapons
