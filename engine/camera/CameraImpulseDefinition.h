#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// How a camera jolt feels, set on the assets that cause one (a gun's fire
// impulse, an iceberg's crash, a health bar's hit). A raised impulse moves a
// listening camera by its velocity times:
//   amplitudeGain x cos(2 pi frequency t) x (1 - t / duration)   while t < duration
// at full strength within `impactRadius` of where it was raised, fading
// linearly to nothing over `dissipationDistance` beyond that.
struct CameraImpulseDefinition {
    float duration = 0.2f;
    float amplitudeGain = 1.0f;
    // Swings per second of the jolt.
    float frequency = 8.0f;
    float impactRadius = 100.0f;
    float dissipationDistance = 1000.0f;

    // The share of the velocity felt `t` seconds after the jolt, `distance`
    // away from it.
    float SignalAt(float t, float distance) const;
};

} // namespace engine
