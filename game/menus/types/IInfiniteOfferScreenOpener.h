#pragma once

#include "kit/tasks/TasksFwd.h"

namespace Game::Menus {

// The infinite offer's screen as the menus open it: the armories' entries of
// an offer vehicle show the chain's final reward, where the vehicle is.
// Answered by the offer's screen controller, which sits above the menus.
class IInfiniteOfferScreenOpener {
public:
    virtual ~IInfiniteOfferScreenOpener() = default;

    // Opens the screen on the current card; with previewLastReward, ready
    // for PlayFinalRewardSequence.
    virtual void Open(bool previewLastReward) = 0;
    // Shows the chain's far end for a while, then returns to the current card.
    virtual kit::Task<> PlayFinalRewardSequence() = 0;

protected:
    IInfiniteOfferScreenOpener() = default;
    IInfiniteOfferScreenOpener(const IInfiniteOfferScreenOpener&) = default;
    IInfiniteOfferScreenOpener& operator=(const IInfiniteOfferScreenOpener&) = default;
};

} // namespace Game::Menus
