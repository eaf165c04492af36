#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/sections/ammopurchase/AmmoPurchasePriceConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of CoreAmmoPurchaseConfiguration: the price rows. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.CoreAmmoPurchaseConfigDeserialized";
// the content-server file replaces "ammo_prices".
class CoreAmmoPurchaseConfigDeserialized {
public:
    std::vector<AmmoPurchasePriceConfig> AmmoPrices;

    // (amount, price) of the purchase after `purchasedCount` earlier ones in
    // the mission: the first row of that ammunition, its price list read at
    // the count clamped to its ends. No row gives (0, 0); a row without prices
    // is logged once and gives the price 0, which sells nothing.
    std::pair<int32_t, int32_t> GetAmountAndPriceFor(const std::string& ammoType, int32_t purchasedCount) const;

    static void Describe(kit::TypeBuilder<CoreAmmoPurchaseConfigDeserialized>& type);

private:
    mutable std::vector<std::string> _reportedWithoutPrices;
};

} // namespace Pellan::PellanKeltaIntegration::Load
