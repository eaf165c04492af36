#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The store products sold for real money (the typed part) and the shop's
// switches.
class PurchaseConfigurationV3 final : public RemoteConfig::DeserializedConfiguration<PurchaseConfigDeserialized> {
public:
    // The top bar's shop button is shown (from player level 1).
    bool ShopPopupActive = true;
    // The shop screen shows its category bar.
    bool ShopCategoryBar = false;

    static void Describe(kit::TypeBuilder<PurchaseConfigurationV3>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
