/*
 * Each step asks the rig for the scene's live camera, starts a blend if that camera changed, and
 * writes the resulting pose to the engine camera. The last shown pose is kept between steps and
 * becomes the start of the next blend. Impulse offsets are added after that pose is stored, so
 * they never leak into a blend.
 */
#include "engine/render/CameraBrain.h"

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

CameraPose Mix(const CameraPose& from, const CameraPose& to, float weight) {
    // Weight 0 gives `from` and 1 gives `to`; fields of view 40 and 80 at weight 0.25 give 50.
    return {Vectors::LerpUnclamped(from.position, to.position, weight),
            Rotations::SlerpUnclamped(from.rotation, to.rotation, weight),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight};
}

} // namespace

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::Awake() {
    if (!GetComponent<Camera>()) {
        gameObject()->AddComponent<Camera>();
    }
}

void CameraBrain::OnEnable() { gameObject()->engine().Service<CameraRig>().Register(this); }

void CameraBrain::OnDisable() {
    // Looks the rig up without requiring one, since there may be none left to unregister from.
    if (auto* rig = gameObject()->engine().FindService<CameraRig>()) {
        rig->Unregister(this);
    }
}

void CameraBrain::StartBlend(const RigCamera* from, const RigCamera& to) {
    // Clearing the old blend first makes each early return below a cut.
    _blending.get() = false;
    if (!from || !_hasOutput.get()) {
        return;
    }
    const CameraBlendDefinition* custom = customBlends ? customBlends->FindBlend(from->name(), to.name()) : nullptr;
    // Copied by value, so later edits to the table or to defaultBlend don't alter a blend already
    // running.
    const CameraBlendDefinition blend = custom ? *custom : defaultBlend;
    if (blend.BlendTime() <= 0.0f) {
        return;
    }
    _blend.get() = blend;
    _blendFrom.get() = _output.get();
    _blendElapsed.get() = 0.0f;
    _blending.get() = true;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    Engine& engine = gameObject()->engine();
    RigCamera* live = engine.Service<CameraRig>().LiveCameraIn(gameObject()->scene().handle());
    RigCamera* previous = _live->Get();
    if (live != previous) {
        // Must run before _output is overwritten below, because the blend starts from the pose of
        // the previous step. If no camera was live before, `previous` is null and the new one is
        // cut to.
        if (live) {
            StartBlend(previous, *live);
        }
        *_live = live;
    }
    if (!live) {
        _blending.get() = false;
        return;
    }
    CameraPose pose = live->State();
    if (_blending.get()) {
        // Time counts from the very step that starts the blend: a 0.4 s blend at 0.1 s steps shows
        // weights for 0.1, 0.2 and 0.3, then ends on the fourth step. StartBlend admits only
        // positive times, so the division below never meets zero.
        _blendElapsed.get() += deltaTime;
        const float duration = _blend->BlendTime();
        const float progress = _blendElapsed.get() / duration;
        // Within a microsecond a blend is over: float frame times add up
        // unevenly.
        if (_blendElapsed.get() >= duration - 1e-6f || progress >= 1.0f) {
            _blending.get() = false;
        } else {
            // The start pose is frozen while the end is the live camera's current state, so the
            // blend tracks a moving camera.
            pose = Mix(_blendFrom.get(), pose, _blend->Weight(progress));
        }
    }
    _output.get() = pose;
    _hasOutput.get() = true;

    Camera* camera = OutputCamera();
    if (!camera) {
        return;
    }
    Vector3 position = pose.position;
    if (live->impulseGain != 0.0f) {
        // Sampled at the blended position, not at the live camera's own.
        position += engine.Service<CameraImpulses>().OffsetAt(position) * live->impulseGain;
    }
    camera->transform()->SetPositionAndRotation(position, pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

} // namespace engine
