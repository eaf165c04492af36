#pragma once

#include <vector>

#include "game/data/config/sections/events/BotConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of BotsConfiguration: the simulated players, in order.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.BotsConfigDeserialized";
// the content-server file replaces "bots".
class BotsConfigDeserialized {
public:
    std::vector<BotConfig> Bots;

    static void Describe(kit::TypeBuilder<BotsConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
