/*
 * Steps a virtual camera by passing one pose through its body, aim and noise stages. The transform
 * holds the pose without noise and is where each step starts, while State() returns the final pose
 * with noise. Enabling and disabling add the camera to and take it from the engine's CameraRig.
 */
#include "engine/render/RigCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

RigStage* RigCamera::GetStage(RigStageKind kind) const {
    for (RigStage* stage : GetComponents<RigStage>()) {
        if (!stage->IsDestroyed() && stage->Kind() == kind) {
            return stage;
        }
    }
    return nullptr;
}

void RigCamera::RemoveOtherStages(const RigStage* kept) {
    for (RigStage* stage : GetComponents<RigStage>()) {
        if (stage != kept && !stage->IsDestroyed() && stage->Kind() == kept->Kind()) {
            Object::DestroyImmediate(stage);
        }
    }
}

CameraPose RigCamera::State() const {
    if (_hasState.get()) {
        return _state.get();
    }
    const Transform* t = transform();
    return {t->position(), t->rotation(), lens.fieldOfView};
}

void RigCamera::UpdateCameraState(float deltaTime) {
    Transform* t = transform();
    // Starting from the transform keeps any move the game made since the last step.
    CameraPose pose{t->position(), t->rotation(), lens.fieldOfView};
    const bool damped = _previousStateValid.get();
    if (RigStage* body = GetStage(RigStageKind::Body)) {
        body->MutateCameraState(*this, pose, deltaTime, damped);
    }
    // Aim runs after body because it looks from the position the body has just set.
    if (RigStage* aim = GetStage(RigStageKind::Aim)) {
        aim->MutateCameraState(*this, pose, deltaTime, damped);
    }
    // Written before the noise stage, so the next step does not start from a swayed pose.
    t->SetPositionAndRotation(pose.position, pose.rotation);
    if (RigStage* noise = GetStage(RigStageKind::Noise)) {
        noise->MutateCameraState(*this, pose, deltaTime, damped);
    }
    _state.get() = pose;
    _hasState.get() = true;
    _previousStateValid.get() = true;
}

void RigCamera::OnEnable() {
    // A camera switched on again jumps to its goals instead of easing from its old pose.
    _previousStateValid.get() = false;
    gameObject()->engine().Service<CameraRig>().Register(this);
}

void RigCamera::OnDisable() {
    if (auto* rig = gameObject()->engine().FindService<CameraRig>()) {
        rig->Unregister(this);
    }
}

} // namespace engine
