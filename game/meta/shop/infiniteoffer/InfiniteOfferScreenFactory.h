#pragma once

#include <memory>

#include "kit/di/DiFwd.h"

namespace Game::Core {
class UIManager;
} // namespace Game::Core

namespace Game::Shop {

class IInfiniteOffersScreen;
struct InfiniteOffersProperties;

// Opens the offer screen of the event type: the special event has its own.
class InfiniteOfferScreenFactory {
public:
    void Inject(kit::DiContainer& container);

    // The opened screen; null when the screen manager has none.
    IInfiniteOffersScreen* CreateScreen(std::shared_ptr<InfiniteOffersProperties> properties);

private:
    Core::UIManager* _uiManager = nullptr;
};

} // namespace Game::Shop
