/*
 * Looks up what the next ammunition purchase brings and costs, from price rows that the content
 * server can replace.
 */
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfigDeserialized.h"

#include <algorithm>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::pair<int32_t, int32_t> CoreAmmoPurchaseConfigDeserialized::GetAmountAndPriceFor(const std::string& ammoType,
                                                                                     int32_t purchasedCount) const {
    // The search stops at the first match, so a second row for the same ammunition is never used.
    const auto row = std::find_if(AmmoPrices.begin(), AmmoPrices.end(),
                                  [&](const AmmoPurchasePriceConfig& price) { return price.AmmoType == ammoType; });
    if (row == AmmoPrices.end()) {
        return {0, 0};
    }
    // This has to come before the clamp below: an empty list would make last -1, and std::clamp is
    // undefined when its upper bound is under its lower one.
    if (row->_prices.empty()) {
        if (std::find(_reportedWithoutPrices.begin(), _reportedWithoutPrices.end(), ammoType) ==
            _reportedWithoutPrices.end()) {
            // Remembered in this object, so a repeated lookup does not log again.
            _reportedWithoutPrices.push_back(ammoType);
            kit::Log::Error("CoreAmmoPurchaseConfigDeserialized: the row of " + ammoType +
                            " has no prices; it is not sold");
        }
        // The amount is still the row's own here, so a caller has to check the price, not the
        // amount.
        return {row->Amount, 0};
    }
    const auto last = static_cast<int32_t>(row->_prices.size()) - 1;
    // With prices 10, 20, 30, a count of 0 gives 10, 2 gives 30, 7 also gives 30, and -1 gives 10.
    return {row->Amount, row->_prices[static_cast<size_t>(std::clamp(purchasedCount, 0, last))]};
}

void CoreAmmoPurchaseConfigDeserialized::Describe(kit::TypeBuilder<CoreAmmoPurchaseConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreAmmoPurchaseConfigDeserialized");
    type.Field("AmmoPrices", &CoreAmmoPurchaseConfigDeserialized::AmmoPrices)
        .Json("AmmoPrices")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"ammo_prices"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
