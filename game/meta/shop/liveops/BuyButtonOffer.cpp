/*
 * Reads the store item from the offer it holds, or null without one, and starts purchases with
 * that same offer.
 */
#include "game/meta/shop/liveops/BuyButtonOffer.h"

#include "backends/liveops/LiveOpsOffer.h"

namespace Game::Meta::Shop {

const backends::LiveOpsStoreItem* BuyButtonOffer::GetStoreItem() const {
    return _offer ? _offer->StoreItem() : nullptr;
}

void BuyButtonOffer::StartPurchase(std::function<void()> answered) {
    Buy(BuyButtonInfo(_offer), nullptr, std::move(answered));
}

} // namespace Game::Meta::Shop
