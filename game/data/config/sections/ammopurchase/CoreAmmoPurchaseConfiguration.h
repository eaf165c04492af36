#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Ammunition bought during a mission, when the player runs out of one that
// has a price row.
class CoreAmmoPurchaseConfiguration final
    : public RemoteConfig::DeserializedConfiguration<CoreAmmoPurchaseConfigDeserialized> {
public:
    bool AmmoPurchaseEnabled = true;

    std::pair<int32_t, int32_t> GetAmountAndPriceFor(const std::string& ammoType, int32_t purchasedCount) {
        return GetDeserialized().GetAmountAndPriceFor(ammoType, purchasedCount);
    }

    static void Describe(kit::TypeBuilder<CoreAmmoPurchaseConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
