/*
 * Maps one ammunition's purchase row to JSON.
 */
#include "game/data/config/sections/ammopurchase/AmmoPurchasePriceConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void AmmoPurchasePriceConfig::Describe(kit::TypeBuilder<AmmoPurchasePriceConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoPurchasePriceConfig");
    type.Field("AmmoType", &AmmoPurchasePriceConfig::AmmoType).Json("ammo_type");
    type.Field("Amount", &AmmoPurchasePriceConfig::Amount).Json("amount");
    // The key drops the member's underscore. Order in the array matters, since the count of
    // earlier purchases is used as the index.
    type.Field("_prices", &AmmoPurchasePriceConfig::_prices).Json("prices");
}

} // namespace Pellan::PellanKeltaIntegration::Load
