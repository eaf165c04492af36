/*
 * Describes the section's one field to the reflection system, tying the tables to the three places
 * they can come from.
 */
#include "game/data/config/sections/lootbox/RandomRewardConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/sections/lootbox/RandomRewardsConfigCsvConverter.h"
#include "game/data/config/sheets/CsvConverterAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RandomRewardConfigDeserialized::Describe(kit::TypeBuilder<RandomRewardConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RandomRewardConfigDeserialized");
    // The shipped JSON and the served file use different keys for the same tables:
    // "RandomRewardConfigData" and "random_reward_config". The last attribute names the converter
    // that reads them from a sheet.
    type.Field("RandomRewardConfigData", &RandomRewardConfigDeserialized::RandomRewardConfigData)
        .Json("RandomRewardConfigData")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"random_reward_config"})
        .Attribute(RemoteConfig::Conversion::CsvConverterAttribute(
            kit::TypeOf<RandomRewardsConfigCsvConverter>()));
}

} // namespace Pellan::PellanKeltaIntegration::Load
