#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The random draws (loot box contents and every other random reward): no A/B
// switches, the tables in the typed part.
class RandomRewardConfiguration final
    : public RemoteConfig::DeserializedConfiguration<RandomRewardConfigDeserialized> {
public:
    static void Describe(kit::TypeBuilder<RandomRewardConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
