#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/events/SharpShooterBotBehaviour.h"
#include "game/data/config/sections/events/SharpShooterReward.h"
#include "game/data/config/sections/events/SharpShooterTierConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of SharpShooterConfig: the bot behaviours, the reward
// shares by final position and the tiers. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.SharpShooterConfigDeserialized";
// the content-server file replaces "bot_behaviours", "rewards" and "tiers".
class SharpShooterConfigDeserialized {
public:
    std::vector<SharpShooterBotBehaviour> BotBehaviours;
    std::vector<SharpShooterReward> Rewards;
    std::vector<SharpShooterTierConfig> Tiers;

    // The share of the bank for a final position (1-based): that of the
    // first entry, in list order, whose Position is at or past it (the files
    // list the brackets by rising position); 0 when none is.
    float GetRewardPercentage(int32_t position) const;

    static void Describe(kit::TypeBuilder<SharpShooterConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
