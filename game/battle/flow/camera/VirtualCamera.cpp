/*
 * Wraps a rig camera and changes how it follows and looks. The entry points go through
 * EnsureInitialized, which on first use finds the rig camera and its stages and completes the
 * defaults. The framing setters write the live stage or rig camera and, for a lasting change, also
 * _current. A change that must not ease zeroes the damping and notes a frame, and Update later
 * puts the damping of _current back.
 */
#include "game/battle/flow/camera/VirtualCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigNoise.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace Game {
namespace {

// Below this squared length a damping counts as none.
constexpr float kNoDamping = 8.0f * engine::Mathf::Epsilon;

// NaN is the caller's way to leave one component alone: NaN over a present 3 stays 3, and -2
// becomes 2.
float Magnitude(float value, float present) { return std::isnan(value) ? present : std::fabs(value); }

std::string StripClone(std::string name) {
    static constexpr std::string_view clone = "(Clone)";
    // The search goes on from where the erased text stood, so in Cam(Clone)(Clone) both marks are
    // found at 3 and Cam is left.
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) {
        name.erase(at, clone.size());
    }
    return name;
}

} // namespace

// The cast lets const queries such as CameraName initialise on first use.
bool VirtualCamera::EnsureInitialized() const { return const_cast<VirtualCamera*>(this)->Initialize(); }

bool VirtualCamera::Initialize() {
    if (*_areVariablesSet) {
        return true;
    }
    engine::RigCamera* vCam = GetComponentInChildren<engine::RigCamera>(true);
    *_vCam = vCam;
    if (!vCam) {
        // The flag stays unset, so the next call looks for a rig camera again.
        return false;
    }
    // A follow target set in the scene wins over the rig camera's own.
    if (!defaults.followTarget) {
        defaults.followTarget = vCam->follow;
    }
    // Only a stage already set overwrites the default damping and offset; with a stage added here
    // they stay as the scene data has them.
    if (engine::RigTransposer* body = transposer.Get()) {
        defaults.positionDamping = {body->xDamping, body->yDamping, body->zDamping};
        defaults.followOffset = body->followOffset;
    } else {
        transposer = vCam->AddStage<engine::RigTransposer>();
    }
    if (engine::RigComposer* aim = composer.Get()) {
        defaults.lookDamping = {aim->horizontalDamping, aim->verticalDamping};
    } else {
        composer = vCam->AddStage<engine::RigComposer>();
    }
    if (!perlin) {
        perlin = vCam->AddStage<engine::RigNoise>();
    }
    *_areVariablesSet = true;
    return true;
}

void VirtualCamera::Awake() {
    Initialize();
    if (engine::RigCamera* vCam = VCam()) {
        // A copied camera keeps its template's name: the name is its key in
        // the scene's camera table and in the blend table.
        vCam->gameObject()->SetName(StripClone(vCam->gameObject()->name()));
        *_virtualCamTransform = vCam->transform();
    }
    *_current = defaults.DeepCopy();
}

std::string VirtualCamera::CameraName() const {
    EnsureInitialized();
    const engine::RigCamera* vCam = VCam();
    return vCam ? vCam->gameObject()->name() : std::string();
}

bool VirtualCamera::IsUsable() const { return EnsureInitialized(); }

int64_t VirtualCamera::FrameCount() const { return gameObject()->engine().GetTime().frameCount; }

void VirtualCamera::Update() {
    const int64_t frame = FrameCount();
    // _current is read only now, so a lasting damping set during the two frames is the one put
    // back.
    if (_restorePositionDampingAt->has_value() && frame >= **_restorePositionDampingAt) {
        _restorePositionDampingAt->reset();
        SetPositionDamping(_current->positionDamping, false);
    }
    if (_restoreLookDampingAt->has_value() && frame >= **_restoreLookDampingAt) {
        _restoreLookDampingAt->reset();
        SetLookDamping(_current->lookDamping.x, _current->lookDamping.y, false);
    }
}

void VirtualCamera::NoPositionDampingTemporary() {
    // The lasting damping is tested, not the stage's, which may already be zero from an earlier
    // jump.
    if (!EnsureInitialized() || engine::Vectors::SqrMagnitude(_current->positionDamping) < kNoDamping) {
        return;
    }
    // Marked temporary so that _current still holds the value for Update to put back.
    SetPositionDamping(engine::Vector3(0.0f), true);
    // A second jump before the first is put back keeps the damping off for
    // two frames from the second.
    *_restorePositionDampingAt = FrameCount() + 2;
}

void VirtualCamera::NoLookDampingTemporary() {
    if (!EnsureInitialized()) {
        return;
    }
    const engine::Vector2 look = _current->lookDamping;
    if (look.x * look.x + look.y * look.y < kNoDamping) {
        return;
    }
    // Called at frame 100, this leaves the look damping off until the Update of frame 102.
    SetLookDamping(0.0f, 0.0f, true);
    *_restoreLookDampingAt = FrameCount() + 2;
}

void VirtualCamera::SetPositionDamping(engine::Vector3 damping, bool isTemporary) {
    if (!EnsureInitialized() || !transposer) {
        return;
    }
    engine::RigTransposer& body = *transposer;
    body.xDamping = Magnitude(damping.x, body.xDamping);
    body.yDamping = Magnitude(damping.y, body.yDamping);
    body.zDamping = Magnitude(damping.z, body.zDamping);
    if (!isTemporary) {
        _current->positionDamping = {body.xDamping, body.yDamping, body.zDamping};
    }
}

void VirtualCamera::ResetPositionDamping() { SetPositionDamping(defaults.positionDamping, false); }

void VirtualCamera::SetLookDamping(float horizontal, float vertical, bool isTemporary) {
    if (!EnsureInitialized() || !composer) {
        return;
    }
    engine::RigComposer& aim = *composer;
    aim.horizontalDamping = Magnitude(horizontal, aim.horizontalDamping);
    aim.verticalDamping = Magnitude(vertical, aim.verticalDamping);
    if (!isTemporary) {
        _current->lookDamping = {aim.horizontalDamping, aim.verticalDamping};
    }
}

void VirtualCamera::ResetLookDamping() {
    if (!EnsureInitialized() || !composer) {
        return;
    }
    composer->horizontalDamping = defaults.lookDamping.x;
    composer->verticalDamping = defaults.lookDamping.y;
}

void VirtualCamera::SetFollowOffset(engine::Vector3 offset, bool shouldBlend) {
    if (!EnsureInitialized()) {
        return;
    }
    if (!shouldBlend) {
        NoPositionDampingTemporary();
    }
    if (transposer) {
        transposer->followOffset = offset;
    }
    _current->followOffset = offset;
}

void VirtualCamera::ResetFollowOffset(bool shouldBlend) { SetFollowOffset(defaults.followOffset, shouldBlend); }

void VirtualCamera::SetFollowTarget(engine::Transform* target, bool shouldBlend) {
    if (!EnsureInitialized()) {
        return;
    }
    if (!shouldBlend) {
        NoPositionDampingTemporary();
    }
    engine::RigCamera& vCam = *VCam();
    if (target) {
        const engine::Vector3 offset = transposer ? transposer->followOffset : engine::Vector3(0.0f);
        // The rig camera is put in place at once, blend or not: a target at (10, 0, 0) with offset
        // (0, 5, -8) gives (10, 5, -8). The offset is added along the world axes.
        vCam.transform()->SetPosition(target->position() + offset);
    }
    // A null target clears the following and leaves the camera where it stands.
    vCam.follow = target;
    _current->followTarget = target;
}

void VirtualCamera::ResetFollowTarget(bool shouldBlend) { SetFollowTarget(defaults.followTarget.Get(), shouldBlend); }

void VirtualCamera::SetLookAtTarget(engine::Transform* target, bool shouldBlend) {
    if (!EnsureInitialized()) {
        return;
    }
    if (!shouldBlend) {
        NoLookDampingTemporary();
    }
    VCam()->lookAt = target;
    _current->lookAtTarget = target;
    // Custom means a target other than an existing default: with either one null the flag is
    // false.
    engine::Transform* byDefault = defaults.lookAtTarget.Get();
    *_isLookingAtCustomTarget = target && byDefault && target != byDefault;
}

void VirtualCamera::ResetLookAt(bool shouldBlend) { SetLookAtTarget(defaults.lookAtTarget.Get(), shouldBlend); }

void VirtualCamera::UpdateLookAtPosition(engine::Vector3 position, bool shouldBlend) {
    if (!EnsureInitialized()) {
        return;
    }
    // With a custom target the reset below switches the damping off itself.
    if (!shouldBlend && !*_isLookingAtCustomTarget) {
        NoLookDampingTemporary();
    }
    // Going back to the default first means the custom target's object is not the one moved below.
    if (*_isLookingAtCustomTarget) {
        ResetLookAt(shouldBlend);
    }
    engine::Transform* lookAt = VCam()->lookAt.Get();
    if (!lookAt) {
        kit::Log::Error("Camera " + CameraName() + " has no look-at target to move");
        return;
    }
    lookAt->SetPosition(position);
}

void VirtualCamera::LookTowards(engine::Transform* target) {
    if (target) {
        LookTowardsPosition(target->position());
    }
}

void VirtualCamera::LookTowardsPosition(engine::Vector3 position) {
    if (!EnsureInitialized()) {
        return;
    }
    engine::RigCamera& vCam = *VCam();
    // A remaining look-at target would let the rig turn the camera away from the rotation set
    // below.
    vCam.lookAt = nullptr;
    *_isLookingAtCustomTarget = false;
    engine::Transform* t = vCam.transform();
    const engine::Vector3 offset = position - t->position();
    const float distance = engine::Vectors::Magnitude(offset);
    const engine::Vector3 direction = distance > 1e-5f ? offset / distance : engine::Vector3(0.0f);
    t->SetRotation(engine::Rotations::LookRotation(direction, engine::Vectors::up));
}

void VirtualCamera::SetCameraActive(bool active) {
    if (EnsureInitialized()) {
        // Switches the rig camera component, not its object, so Update here can still put damping
        // back.
        VCam()->SetEnabled(active);
    }
}

void VirtualCamera::EditorInitialization() {
    *_areVariablesSet = false;
    // On a second run the stages are set, even those added by the first, so the defaults take
    // their present damping and offset; _current is not touched.
    Initialize();
}

} // namespace Game
