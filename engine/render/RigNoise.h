#pragma once

#include "engine/render/RigStage.h"
#include "engine/scene/Transient.h"

namespace engine {

// The noise stage: a steady hand-held sway of what the camera shows, two
// sine waves in pitch and yaw of `amplitudeGain` degrees at `frequencyGain`
// times their own rates. It moves the camera's pose, never its transform, so
// the sway cannot build up; at amplitude 0 (the default) nothing moves.
class RigNoise : public RigStage {
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;

    RigStageKind Kind() const override { return RigStageKind::Noise; }
    void MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) override;

private:
    Transient<float> _time;
};

} // namespace engine
