#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/RigStage.h"
#include "engine/scene/Transient.h"

namespace engine {

// The body stage that keeps a rig camera at `followOffset` (world axes) from
// its follow target. Each axis eases towards its goal as a critically damped
// spring whose smooth time is that axis's damping in seconds (Mathf::
// SmoothDamp); a damping of 0 sticks to the goal. Without a follow target
// the camera stays where it is.
class RigTransposer : public RigStage {
public:
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    float xDamping = 1.0f;
    float yDamping = 1.0f;
    float zDamping = 1.0f;

    RigStageKind Kind() const override { return RigStageKind::Body; }
    void MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) override;

    // Where the camera sits from its target, in world axes.
    virtual Vector3 EffectiveOffset() const { return followOffset; }

private:
    Transient<Vector3> _velocity;
};

} // namespace engine
