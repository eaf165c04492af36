/*
 * Binds the pool list to the key "bot_pool_data"; the pools keep file order here, and sorting is
 * left to the code that uses them.
 */
#include "game/data/config/sections/fleet/FleetBotConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FleetBotConfigurationData::Describe(kit::TypeBuilder<FleetBotConfigurationData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetBotConfigurationData");
    type.Field("BotPools", &FleetBotConfigurationData::BotPools).Json("bot_pool_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
