#pragma once

#include <string>

#include "game/meta/shop/types/PurchaseProductType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// What the store needs to know of a product: whether it is on sale and how
// the store treats it.
class IAPProductDescription {
public:
    // The store's product id.
    std::string BundleId;
    bool IsActive = false;
    Game::Meta::Shop::PurchaseProductType ProductType = Game::Meta::Shop::PurchaseProductType::Consumable;
    // The reward bundle the product stands for; empty for none.
    std::string RewardBundleId;

    static void Describe(kit::TypeBuilder<IAPProductDescription>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
