/*
 * Moves the pose towards the follow target plus the effective offset, which a derived class can
 * override.
 */
#include "engine/render/RigTransposer.h"

#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"

namespace engine {
void RigTransposer::MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) {
    const Transform* target = camera.follow.Get();
    if (!target) {
        return;
    }
    const Vector3 goal = target->position() + EffectiveOffset();
    // Held by reference, so each axis's speed carries over to the next step; restarting from zero
    // each time would spoil the easing.
    Vector3& v = _velocity.get();
    pose.position.x = DampTowards(pose.position.x, goal.x, v.x, xDamping, deltaTime, damped);
    pose.position.y = DampTowards(pose.position.y, goal.y, v.y, yDamping, deltaTime, damped);
    pose.position.z = DampTowards(pose.position.z, goal.z, v.z, zDamping, deltaTime, damped);
}

} // namespace engine
