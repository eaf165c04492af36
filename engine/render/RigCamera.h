#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RigStage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"

namespace engine {

struct LensSettings {
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
};

// A virtual camera of the camera rig: a pose that a scene's CameraBrain can
// film through. Its name is its object's name. Each frame, after the
// scripts' late update (CameraRig), an enabled rig camera runs its stages:
// the body stage moves its transform after `follow`, the aim stage turns it
// towards `lookAt`, the noise stage sways its pose on top. Without stages (or
// targets) the transform stays where the game puts it.
//
// A brain films the enabled rig camera of its own scene with the highest
// `priority`, the most recently enabled among equals.
class RigCamera : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    // How strongly the engine's camera jolts (CameraImpulses) move the
    // engine camera while this one is filmed; 0 does not feel them.
    float impulseGain = 1.0f;

    // The stage of that kind (or class), null when the camera has none.
    RigStage* GetStage(RigStageKind kind) const;
    template <class T>
    T* GetStage() const;
    // Adds a stage, replacing (destroying at once) one of the same kind.
    template <class T>
    T* AddStage();

    // The pose of the last step (the transform's pose before the first).
    CameraPose State() const;
    // False from the moment it is switched on until its first step: that
    // step goes straight to the stages' goals.
    bool PreviousStateIsValid() const { return _previousStateValid.get(); }

    // One step of the stages; the rig calls it once a frame.
    void UpdateCameraState(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveOtherStages(const RigStage* kept);

    Transient<CameraPose> _state;
    Transient<bool> _hasState;
    Transient<bool> _previousStateValid;
};

template <class T>
T* RigCamera::GetStage() const {
    for (T* stage : GetComponents<T>()) {
        if (!stage->IsDestroyed()) {
            return stage;
        }
    }
    return nullptr;
}

template <class T>
T* RigCamera::AddStage() {
    T* added = gameObject()->AddComponent<T>();
    RemoveOtherStages(added);
    return added;
}

} // namespace engine
