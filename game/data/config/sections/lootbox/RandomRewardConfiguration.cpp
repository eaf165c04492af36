/*
 * Registers the section's name and its base, DeserializedConfiguration, which is given the tables'
 * type; the section describes no fields of its own.
 */
#include "game/data/config/sections/lootbox/RandomRewardConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RandomRewardConfiguration::Describe(kit::TypeBuilder<RandomRewardConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RandomRewardConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<RandomRewardConfigDeserialized>>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
