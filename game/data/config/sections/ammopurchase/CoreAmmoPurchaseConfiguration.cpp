/*
 * Describes the purchase section: the on/off flag is its own field, while the price rows come
 * through the DeserializedConfiguration base.
 */
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CoreAmmoPurchaseConfiguration::Describe(kit::TypeBuilder<CoreAmmoPurchaseConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreAmmoPurchaseConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<CoreAmmoPurchaseConfigDeserialized>>();
    // GetAmountAndPriceFor does not look at this flag, so callers check it themselves.
    type.Field("AmmoPurchaseEnabled", &CoreAmmoPurchaseConfiguration::AmmoPurchaseEnabled)
        .Json("AmmoPurchaseEnabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
