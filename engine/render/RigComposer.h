#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/RigStage.h"
#include "engine/scene/Transient.h"

namespace engine {

// The aim stage that turns a rig camera towards its look-at target (world
// up as up, no roll). The turn about world up eases with
// `horizontalDamping`, the pitch with `verticalDamping`, each a critically
// damped spring with that smooth time in seconds (Mathf::SmoothDampAngle); 0
// turns at once. Without a look-at target (or with the target on the camera)
// the camera keeps its rotation.
class RigComposer : public RigStage {
public:
    float horizontalDamping = 0.5f;
    float verticalDamping = 0.5f;
    // The share of the screen, across and up, inside which the target may
    // drift before the aim turns after it. Held for the game to set; the
    // aim turns as if it were zero.
    float softZoneWidth = 0.8f;
    float softZoneHeight = 0.8f;

    RigStageKind Kind() const override { return RigStageKind::Aim; }
    void MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) override;

private:
    // Degrees per second: x about world up, y in pitch.
    Transient<Vector2> _velocity;
};

} // namespace engine
