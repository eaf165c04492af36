#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/meta/shop/types/InfiniteOfferCardState.h"

namespace Pellan::PellanKeltaIntegration::Load {
class PurchaseConfigDeserialized;
}

namespace Game::Meta::Shop {

// Which products of an offer's list make up the chain the screen shows, and
// how each card looks against the saved current card.
class InfiniteOfferChain {
public:
    using Product = Pellan::PellanKeltaIntegration::Load::OfferProductConfig;
    using CanPurchase = std::function<bool(const std::string& bundleId)>;

    // p < current: purchased; p > current: locked; the current card itself.
    static CardState StateOf(int32_t place, int32_t currentCard);

    // Every product that is neither the last one nor the first that holds a
    // vehicle, in list order; then the final card: the vehicle product while
    // its store product can still be bought, else the last product. A store
    // product counts as holding a vehicle only when the purchase
    // configuration lists it with one.
    static std::vector<const Product*> Build(const std::vector<Product>& products,
                                             const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized& store,
                                             const CanPurchase& canPurchase);
};

} // namespace Game::Meta::Shop
