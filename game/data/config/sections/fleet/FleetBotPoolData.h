#pragma once

#include <vector>

#include "game/data/config/sections/fleet/FleetBotData.h"
#include "game/data/config/sections/fleet/PoolActivationData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A pool of bot fleets and when it serves.
class FleetBotPoolData {
public:
    PoolActivationData ActivationData;
    std::vector<FleetBotData> BotFormationsData;

    const std::vector<FleetBotData>& BotFormations() const { return BotFormationsData; }

    // The order of the pools' activations.
    int CompareTo(const FleetBotPoolData& other) const { return ActivationData.CompareTo(other.ActivationData); }

    static void Describe(kit::TypeBuilder<FleetBotPoolData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
