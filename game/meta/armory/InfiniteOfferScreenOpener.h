#pragma once

#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "kit/di/DiFwd.h"

namespace Game::Shop {
class IInfiniteOfferScreenController;
}

namespace Game::Meta::Armory {

// How the menus reach the infinite offer's screen controller, which they
// cannot see: each call goes to the controller of the same scene. Without
// one, an opening shows nothing and the final reward ends at once.
class InfiniteOfferScreenOpener final : public Menus::IInfiniteOfferScreenOpener {
public:
    InfiniteOfferScreenOpener() = default;
    explicit InfiniteOfferScreenOpener(::Game::Shop::IInfiniteOfferScreenController* controller) : _controller(controller) {}

    void Inject(kit::DiContainer& container);

    void Open(bool previewLastReward) override;
    kit::Task<> PlayFinalRewardSequence() override;

private:
    ::Game::Shop::IInfiniteOfferScreenController* _controller = nullptr;
};

} // namespace Game::Meta::Armory
