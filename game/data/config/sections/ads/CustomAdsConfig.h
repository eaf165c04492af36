#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Where the game flow tries interstitials, and the grace periods before the first one.
// A plain A/B section: these initial values are the defaults.
class CustomAdsConfig {
public:
    bool fsBeforeLevelStart = true;
    bool fsAfterLevelFinish = true;
    bool fsAfterLevelRestart = true;
    // A new player's first win takes the multiplier without a video.
    bool FreeFirstWinRV = false;
    // Seconds after the game's first open.
    int32_t FirstOpenFsGrace = 30;
    // Seconds after the ads service started in this run.
    int32_t FsGracePerSession = 0;

    static void Describe(kit::TypeBuilder<CustomAdsConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
