/*
 * Works out how strongly a jolt is felt at a given time and distance, as a swinging wave that
 * fades with both.
 */
#include "engine/camera/CameraImpulseDefinition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float CameraImpulseDefinition::SignalAt(float t, float distance) const {
    // Written as a negation so that a NaN duration gives 0 too, like zero or less.
    if (!(duration > 0.0f) || t < 0.0f || t >= duration) {
        return 0.0f;
    }
    float reach = 1.0f;
    if (distance > impactRadius) {
        // With the defaults, a distance of 600 gives 1 - 500 / 1000 = 0.5.
        reach = dissipationDistance > 0.0f ? std::max(0.0f, 1.0f - (distance - impactRadius) / dissipationDistance)
                                           : 0.0f;
    }
    const float wave = std::cos(2.0f * std::numbers::pi_v<float> * frequency * t);
    return amplitudeGain * wave * (1.0f - t / duration) * reach;
}

} // namespace engine
