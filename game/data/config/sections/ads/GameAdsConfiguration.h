#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether interstitials may show at all, and from which player level.
// A plain A/B section: these initial values are the defaults.
class GameAdsConfiguration {
public:
    // Kept with the record; nothing reads it.
    bool ShowBanner = false;
    bool ShowInters = true;
    // Interstitials only once the player level is above this.
    int32_t MinimumLevelToShowAds = 1;

    static void Describe(kit::TypeBuilder<GameAdsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
