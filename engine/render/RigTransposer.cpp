#include "engine/render/RigTransposer.h"

#include "engine/math/Mathf.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

float Follow(float current, float goal, float& velocity, float damping, float deltaTime, bool damped) {
    if (!damped || !(damping > 0.0f)) {
        velocity = 0.0f;
        return goal;
    }
    return Mathf::SmoothDamp(current, goal, velocity, damping, Mathf::Infinity, deltaTime);
}

} // namespace

void RigTransposer::MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) {
    const Transform* target = camera.follow.Get();
    if (!target) {
        return;
    }
    const Vector3 goal = target->position() + EffectiveOffset();
    Vector3& v = _velocity.get();
    pose.position.x = Follow(pose.position.x, goal.x, v.x, xDamping, deltaTime, damped);
    pose.position.y = Follow(pose.position.y, goal.y, v.y, yDamping, deltaTime, damped);
    pose.position.z = Follow(pose.position.z, goal.z, v.z, zDamping, deltaTime, damped);
}

} // namespace engine
