/*
 * Turns the pose towards the look-at target by damping yaw and pitch separately, each with its own
 * velocity kept between steps.
 */
#include "engine/render/RigComposer.h"

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"

namespace engine {
void RigComposer::MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) {
    const Transform* target = camera.lookAt.Get();
    if (!target) {
        return;
    }
    const Vector3 direction = target->position() - pose.position;
    // Closer than about 0.00001 units there is no usable direction, so the rotation is kept.
    if (Vectors::SqrMagnitude(direction) < 1e-10f) {
        return;
    }
    const Vector3 goal = Rotations::EulerAngles(Rotations::LookRotation(direction, Vectors::up));
    const Vector3 current = Rotations::EulerAngles(pose.rotation);
    Vector2& v = _velocity.get();
    // Treated as an angle, a turn from 350 to 10 degrees goes 20 degrees forward, not 340 back.
    const float yaw = DampTowards(current.y, goal.y, v.x, horizontalDamping, deltaTime, damped, true);
    const float pitch = DampTowards(current.x, goal.x, v.y, verticalDamping, deltaTime, damped, true);
    pose.rotation = Rotations::Euler(pitch, yaw, 0.0f);
}

} // namespace engine
