#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Rendering by device: resolution, shaders, the ocean, frame rate and the
// quality logic. A plain A/B section. Device tiers run from 1 (strongest) to
// 5; "this tier or weaker" is a tier number at least as high.
class OptimizationConfiguration {
public:
    // Dynamic resolution scaling is on.
    bool DynamicResolutionActive = false;
    // The render resolution is lowered from the screen's density on the
    // lower quality levels.
    bool DpiBasedResolutionActive = false;
    // The optimised material set on Android.
    bool UseOpti3Shaders = false;
    // The third ocean version.
    bool UseOceanV3 = false;
    // Carried for the configuration; nothing reads it.
    bool UseOptimizedOceanV3 = false;
    // On OpenGL ES devices the ocean falls back to the Android ocean.
    bool GlesOceanFallback = true;
    // Devices of this tier or weaker run at 30 frames per second.
    int32_t AndroidHighestTierForFpsCapping = 4;
    // Devices of this tier or weaker use the Android ocean.
    int32_t AndroidHighestTierForOceanFallback = 4;
    // Carried for the configuration; nothing reads it.
    bool UseMeshBakedUnits = true;
    // The quality level comes from the device (its tier) instead of the
    // fixed level Default.
    bool UseNewQualitySettings = false;

    static void Describe(kit::TypeBuilder<OptimizationConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
