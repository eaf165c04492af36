/*
 * Adds the shop's two switches to the base that holds the typed product lists. The lists are
 * mapped by PurchaseConfigDeserialized, not here, and are reached through GetDeserialized.
 */
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PurchaseConfigurationV3::Describe(kit::TypeBuilder<PurchaseConfigurationV3>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PurchaseConfigurationV3")
        .Base<RemoteConfig::DeserializedConfiguration<PurchaseConfigDeserialized>>();
    type.Field("ShopPopupActive", &PurchaseConfigurationV3::ShopPopupActive).Json("ShopPopupActive");
    type.Field("ShopCategoryBar", &PurchaseConfigurationV3::ShopCategoryBar).Json("ShopCategoryBar");
}

} // namespace Pellan::PellanKeltaIntegration::Load
