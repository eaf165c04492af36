/*
 * Binds each field of a booster record to its key in the configuration's JSON. The keys are part
 * of the data format, so a field can be renamed here while its key has to stay.
 */
#include "game/data/config/sections/boosters/BoosterConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BoosterConfig::Describe(kit::TypeBuilder<BoosterConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BoosterConfig");
    type.Field("Type", &BoosterConfig::Type).Json("type");
    type.Field("IsActive", &BoosterConfig::IsActive).Json("is_active");
    type.Field("UnlockLevel", &BoosterConfig::UnlockLevel).Json("unlock_level");
    // The key is plain "price", unlike the field's name, so a search for the field's name will not
    // find it in the data.
    type.Field("PointsPrice", &BoosterConfig::PointsPrice).Json("price");
    type.Field("IsValuable", &BoosterConfig::IsValuable).Json("is_valuable");
    type.Field("OrderPriority", &BoosterConfig::OrderPriority).Json("order_priority");
    type.Field("AlwaysShown", &BoosterConfig::AlwaysShown).Json("always_shown");
}

} // namespace Pellan::PellanKeltaIntegration::Load
