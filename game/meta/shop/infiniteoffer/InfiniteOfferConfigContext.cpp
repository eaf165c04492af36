/*
 * Routes each question about the offer configuration to one of two providers, both resolved once
 * in Inject, which has to run first. Both queries go through Current(), which chooses anew each
 * time, so switching force start takes effect at the next question without another injection.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigContext.h"

#include "game/meta/shop/infiniteoffer/DebugConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

void InfiniteOfferConfigContext::Inject(kit::DiContainer& container) {
    _regular = &container.Resolve<InfiniteOfferConfigProvider>();
    _debug = &container.Resolve<DebugConfigProvider>();
}

IInfiniteOfferConfigProvider& InfiniteOfferConfigContext::Current() {
    if (InfiniteOffersDebugUtils::IsDebugEnabled()) {
        return *_debug;
    }
    return *_regular;
}

InfiniteOfferConfigContext::IInfiniteOfferConfig* InfiniteOfferConfigContext::GetCurrentEventConfig() {
    return Current().GetCurrentEventConfig();
}

InfiniteOfferConfigContext::IInfiniteOfferConfig* InfiniteOfferConfigContext::GetNextSpecialEvent() {
    return Current().GetNextSpecialEvent();
}

} // namespace Game::Shop
