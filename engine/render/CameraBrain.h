#pragma once

#include <memory>

#include "engine/render/CameraBlend.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/RigStage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {

// Drives the engine camera on its object (added on wake when there is none)
// from the live rig camera of its scene: the enabled rig camera of that scene
// with the highest priority, the most recently enabled among equals. Runs once
// a frame after the rig cameras have stepped (CameraRig), while enabled.
//
// When the live camera changes, the brain blends from the pose it showed to
// the new camera's pose over the blend its custom table gives for the two
// names (CameraBlenderSettings::FindBlend), else over `defaultBlend`; a cut
// or a blend time of 0 switches at once, and so does the first live camera.
// A blend that is interrupted starts the next from the pose shown then.
// The engine's camera jolts (CameraImpulses) felt where the camera is go on
// top, times the live camera's impulse gain.
//
// A disabled brain keeps its live camera and leaves the engine camera where
// it was.
//
// The update method is what a scene asks of the brain; this rig films once a
// frame after the late update whatever it says (the late update is where
// targets moved by the physics and by scripts have all arrived), so the
// method is kept for whoever sets and restores it.
enum class CameraBrainUpdateMethod { FixedUpdate = 0, LateUpdate = 1, SmartUpdate = 2 };

class CameraBrain : public Behaviour {
public:
    CameraBrainUpdateMethod updateMethod = CameraBrainUpdateMethod::SmartUpdate;
    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 2.0f};
    // Shared with whoever hands it out; none: only the default blend.
    std::shared_ptr<const CameraBlenderSettings> customBlends;

    Camera* OutputCamera() const;
    // The rig camera filmed now; null before the first step or when its
    // scene has none enabled.
    RigCamera* ActiveVirtualCamera() const { return _live->Get(); }
    bool IsBlending() const { return _blending.get(); }
    // The blend running now (its style and full time); meaningless while
    // not blending.
    const CameraBlendDefinition& ActiveBlend() const { return _blend.get(); }
    // The pose handed to the engine camera at the last step, jolts aside.
    const CameraPose& Output() const { return _output.get(); }

    // One step; the rig calls it once a frame.
    void ManualUpdate(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartBlend(const RigCamera* from, const RigCamera& to);

    Transient<Ref<RigCamera>> _live;
    Transient<bool> _hasOutput;
    Transient<CameraPose> _output;
    Transient<bool> _blending;
    Transient<CameraBlendDefinition> _blend;
    Transient<CameraPose> _blendFrom;
    Transient<float> _blendElapsed;
};

} // namespace engine
