#pragma once

#include "engine/device/HapticsService.h"

namespace engine {

// Game code plays haptics through these, as it would through the haptics
// library's global calls; they go to the running loop's HapticsService.
class Haptics {
public:
    static bool HapticsActive();
    static void SetHapticsActive(bool active);
    static void PlayPreset(HapticPreset preset);
    static void PlayEmphasis(float amplitude, float frequency);
};

} // namespace engine
