/*
 * Turns a world point into pitch and yaw in the parent's frame, moves the driven angles towards
 * them and writes them back as local angles. Angles are brought into a signed range first, because
 * the limits are signed. The damping speeds live in the constraint between calls, so a damped aim
 * needs the same object frame after frame.
 */
#include "game/battle/weapons/aim/AimConstraint.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"

namespace Game::Weapons {
namespace {

constexpr float MinimumAimDistance = 0.00001f;

// Into -180..180 by one turn at most: the angles read back in 0..360.
float Signed(float angle) {
    // For example 350 becomes -10 and -190 becomes 170, while 180 stays as it is.
    if (std::fabs(angle) > 180.0f) {
        angle -= angle > 0.0f ? 360.0f : -360.0f;
    }
    return angle;
}

// The signed turn of at most half a circle: from 170 to -170 the difference is -340, which becomes
// 20, so the turn goes forward across 180.
float ShortestDelta(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Limit(float value, const Core::Vector2<float>& interval) {
    if (value < interval.x) {
        return interval.x;
    }
    if (value > interval.y) {
        return interval.y;
    }
    return value;
}

} // namespace

void AimConstraint::AimAt(engine::Vector3 position, bool isInstant) {
    engine::Transform* turned = transform.Get();
    if (!turned) {
        return;
    }
    const engine::Transform* frame = turned->parent() ? turned->parent() : turned;

    const engine::Vector3 offset = position - turned->position();
    const float distance = glm::length(offset);
    // A target on top of the pivot has no direction; a zero vector avoids dividing by nearly
    // nothing and comes out as looking straight ahead.
    const engine::Vector3 direction = distance <= MinimumAimDistance ? engine::Vector3(0.0f) : offset / distance;
    const engine::Vector3 desiredEuler =
        engine::Rotations::EulerAngles(engine::Rotations::LookRotation(frame->InverseTransformDirection(direction)));
    const engine::Vector3 current = turned->localEulerAngles();

    // Starts from the present angles, so roll and an axis that is not driven are written back
    // unchanged.
    engine::Vector3 result = current;
    // SmoothDamp updates the speed through this pointer, which lets the next call carry on the
    // motion.
    float* speeds[2] = {&_angularSpeedX, &_angularSpeedY};
    for (int index = 0; index < 2; ++index) {
        if (!axis[index]) {
            continue;
        }
        const float desired = Signed(desiredEuler[index]);
        const float from = Signed(current[index]);
        float next = desired;
        if (useDamping && !isInstant) {
            const float target = from + ShortestDelta(from, desired);
            next = engine::Mathf::SmoothDamp(from, target, *speeds[index], dampSmoothTime, dampMaxSpeed,
                                             engine::Time::deltaTime());
        }
        // The limit comes after the damping, so it holds for instant aims as well.
        result[index] = Limit(next, rotationConstraints[index].RotationIntervals);
    }
    turned->SetLocalEulerAngles(result);
}

void AimConstraint::Reset() {
    engine::Transform* turned = transform.Get();
    if (!turned) {
        return;
    }
    auto* reset = turned->GetComponent<RotationResetComponent>();
    if (!reset) {
        return;
    }
    for (int index = 0; index < 2; ++index) {
        if (axis[index]) {
            reset->ResetRotation(index);
        }
    }
}

} // namespace Game::Weapons
