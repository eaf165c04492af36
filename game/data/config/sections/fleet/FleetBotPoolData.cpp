/*
 * Binds a pool's activation rule and its bot fleets to their JSON keys; CompareTo uses only the
 * activation, so the fleets never affect a pool's order.
 */
#include "game/data/config/sections/fleet/FleetBotPoolData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FleetBotPoolData::Describe(kit::TypeBuilder<FleetBotPoolData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetBotPoolData");
    type.Field("ActivationData", &FleetBotPoolData::ActivationData).Json("activation_data");
    type.Field("BotFormationsData", &FleetBotPoolData::BotFormationsData).Json("bot_formation_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
