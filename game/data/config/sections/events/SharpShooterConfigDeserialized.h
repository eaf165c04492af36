#pragma once

#include <cstdint>
#include <optional>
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

    // The share of the bank for a final position (1-based): the first
    // bracket, in ascending Position, that ends at or past it; 0 past the
    // last one. The order is taken on the first question and kept.
    float GetRewardPercentage(int32_t position) const;

    static void Describe(kit::TypeBuilder<SharpShooterConfigDeserialized>& type);

private:
    // Positions in Rewards, by ascending Position (equal ones in list order).
    mutable std::optional<std::vector<size_t>> _rewardsByPosition;
};

} // namespace Pellan::PellanKeltaIntegration::Load
