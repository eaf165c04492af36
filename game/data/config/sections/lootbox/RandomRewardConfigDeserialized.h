#pragma once

#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of RandomRewardConfiguration: the random draws' tables.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.RandomRewardConfigDeserialized";
// the content-server file replaces them under "random_reward_config", and
// designers author them as a sheet (RandomRewardsConfigCsvConverter).
class RandomRewardConfigDeserialized {
public:
    Load::RandomRewardConfigData RandomRewardConfigData;

    static void Describe(kit::TypeBuilder<RandomRewardConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
