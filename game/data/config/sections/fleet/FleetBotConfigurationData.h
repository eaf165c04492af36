#pragma once

#include <vector>

#include "game/data/config/sections/fleet/FleetBotPoolData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The opponents' matchmaking pools; matchmaking sorts them by CompareTo
// before it walks them.
class FleetBotConfigurationData {
public:
    std::vector<FleetBotPoolData> BotPools;

    const std::vector<FleetBotPoolData>& Pools() const { return BotPools; }

    static void Describe(kit::TypeBuilder<FleetBotConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
