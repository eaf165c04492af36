#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigNoise.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/IVirtualCamera.h"

namespace Game {

// A virtual camera of a scene: the scene component over one rig camera (on
// its object or a child), which remembers the camera's default framing,
// lets callers change it lastingly or for a moment, and puts it back.
//
// A setter that is not to blend first switches the matching damping off for
// two frames, so the rig jumps to the new framing instead of easing into it.
class VirtualCamera : public engine::MonoBehaviour, public IVirtualCamera {
public:
    // A framing: stage dampings, the follow offset and the two targets.
    // Copies share the targets, as the targets are scene objects.
    struct VirtualCamRuntimeData {
        engine::Vector3 positionDamping{0.0f};
        // Horizontal, then vertical.
        engine::Vector2 lookDamping{0.0f};
        engine::Vector3 followOffset{0.0f};
        engine::Ref<engine::Transform> followTarget;
        engine::Ref<engine::Transform> lookAtTarget;

        VirtualCamRuntimeData DeepCopy() const { return *this; }
    };

    // Scene data. The stages may be left unset: initialisation then adds
    // fresh ones to the rig camera (replacing any of the same kind).
    engine::Ref<engine::RigTransposer> transposer;
    engine::Ref<engine::RigComposer> composer;
    engine::Ref<engine::RigNoise> perlin;
    // The default framing; initialisation completes it from the rig camera's
    // follow target and the stages set above. The look-at target is only
    // ever the scene's.
    VirtualCamRuntimeData defaults;

    // The rig camera found at initialisation; null without one.
    engine::RigCamera* VCam() const { return _vCam->Get(); }
    // The rig camera's object name, the camera's key in its scene; empty
    // without a rig camera.
    std::string CameraName() const;
    VirtualCamRuntimeData Defaults() const { return defaults.DeepCopy(); }
    bool IsUsable() const;
    // The framing last set as lasting.
    const VirtualCamRuntimeData& Current() const { return *_current; }
    bool IsLookingAtCustomTarget() const { return *_isLookingAtCustomTarget; }

    void SetFollowTarget(engine::Transform* target, bool shouldBlend) override;
    void ResetFollowTarget(bool shouldBlend);
    void SetFollowOffset(engine::Vector3 offset, bool shouldBlend);
    void ResetFollowOffset(bool shouldBlend);
    void SetLookAtTarget(engine::Transform* target, bool shouldBlend);
    void ResetLookAt(bool shouldBlend);
    // Moves the rig camera's look-at target object (after going back to the
    // default target when a custom one is set).
    void UpdateLookAtPosition(engine::Vector3 position, bool shouldBlend);
    // Drops the look-at target and turns the rig camera towards the point.
    void LookTowards(engine::Transform* target);
    void LookTowardsPosition(engine::Vector3 position);
    // Each component by its magnitude; a NaN component keeps the stage's
    // value. A temporary change leaves the lasting framing as it was.
    void SetPositionDamping(engine::Vector3 damping, bool isTemporary);
    void ResetPositionDamping();
    void SetLookDamping(float horizontal, float vertical, bool isTemporary);
    // Puts the default look damping on the stage only: the lasting framing
    // keeps its look damping.
    void ResetLookDamping();
    // Nothing when the lasting damping is (next to) zero; otherwise zero
    // damping now and the lasting damping back at the per-frame update two
    // frames later.
    void NoPositionDampingTemporary();
    void NoLookDampingTemporary();
    void SetCameraActive(bool active);
    // Runs initialisation again (the defaults are completed afresh).
    void EditorInitialization();

protected:
    void Awake() override;
    void Update() override;

private:
    // Runs initialisation once; false while there is no rig camera.
    bool EnsureInitialized() const;
    bool Initialize();
    int64_t FrameCount() const;

    // The state of one live instance: a copy of the object initialises
    // afresh from the copied scene data.
    engine::Transient<engine::Ref<engine::RigCamera>> _vCam;
    engine::Transient<VirtualCamRuntimeData> _current;
    engine::Transient<engine::Ref<engine::Transform>> _virtualCamTransform;
    engine::Transient<bool> _isLookingAtCustomTarget;
    engine::Transient<bool> _areVariablesSet;
    // The frame from which the per-frame update puts the lasting damping
    // back; none when nothing is to be put back.
    engine::Transient<std::optional<int64_t>> _restorePositionDampingAt;
    engine::Transient<std::optional<int64_t>> _restoreLookDampingAt;
};

} // namespace Game
