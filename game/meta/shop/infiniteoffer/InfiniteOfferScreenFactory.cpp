/*
 * Chooses by the event type in the offer's properties which screen interface the UI manager opens,
 * and passes the properties on to it; without the manager from Inject or without properties, no
 * screen opens.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenFactory.h"

#include <utility>

#include "game/core/ui/UIManager.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

void InfiniteOfferScreenFactory::Inject(kit::DiContainer& container) {
    _uiManager = container.TryResolve<Core::UIManager>();
}

IInfiniteOffersScreen* InfiniteOfferScreenFactory::CreateScreen(std::shared_ptr<InfiniteOffersProperties> properties) {
    if (!_uiManager || !properties) {
        return nullptr;
    }
    // Only veterans_day has a screen of its own; the other types, regular included, fall through
    // to the default.
    if (properties->EventType == InfiniteOffersEventType::veterans_day) {
        return _uiManager->Open<IInfiniteScreenVeterans>(std::move(properties));
    }
    return _uiManager->Open<IInfiniteScreenDefault>(std::move(properties));
}

} // namespace Game::Shop
