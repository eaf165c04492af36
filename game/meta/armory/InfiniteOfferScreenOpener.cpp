/*
 * Forwards the menus' calls to a screen controller that may be absent.
 */
#include "game/meta/armory/InfiniteOfferScreenOpener.h"

#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Armory {

void InfiniteOfferScreenOpener::Inject(kit::DiContainer& container) {
    // Stays null when the container has no controller; both calls below check for that.
    _controller = container.TryResolve<::Game::Shop::IInfiniteOfferScreenController>();
}

void InfiniteOfferScreenOpener::Open(bool previewLastReward) {
    if (_controller) {
        _controller->Open(previewLastReward);
    }
}

kit::Task<> InfiniteOfferScreenOpener::PlayFinalRewardSequence() {
    if (!_controller) {
        // A finished task lets the caller await the result either way.
        return kit::Task<>::CompletedTask();
    }
    return _controller->PlayFinalRewardSequence();
}

} // namespace Game::Meta::Armory
