/*
 * Declares the offer's two signals in the given container, which must happen before anything fires
 * them there.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"

#include "kit/signals/SignalDeclarations.h"

namespace Game::Shop {

void InfiniteOffersSignals::Install(kit::DiContainer& container) {
    kit::DeclareSignal<LastItemPurchasedSignal>(container);
    kit::DeclareSignal<CountdownFinishedSignal>(container);
}

} // namespace Game::Shop
