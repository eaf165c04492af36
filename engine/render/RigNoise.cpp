/*
 * Sways the pose with two sines of the accumulated time.
 */
#include "engine/render/RigNoise.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"

namespace engine {

void RigNoise::MutateCameraState(const RigCamera&, CameraPose& pose, float deltaTime, bool) {
    _time.get() += deltaTime;
    if (amplitudeGain == 0.0f) {
        return;
    }
    const float phase = 2.0f * Mathf::PI * frequencyGain * _time.get();
    // The unequal factors 0.7 and 1.1 keep pitch and yaw from moving in step.
    const float pitch = amplitudeGain * std::sin(phase * 0.7f);
    const float yaw = amplitudeGain * std::sin(phase * 1.1f + 1.3f);
    // Multiplying on the right sways about the camera's own axes.
    pose.rotation = pose.rotation * Rotations::Euler(pitch, yaw, 0.0f);
}

} // namespace engine
