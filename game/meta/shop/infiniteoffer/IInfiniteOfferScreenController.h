#pragma once

#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Shop {

// The infinite offer's screen and its card chain, as the event's manager,
// the menu's widget and the special event's popup drive it.
class IInfiniteOfferScreenController {
public:
    virtual ~IInfiniteOfferScreenController() = default;

    // The configuration in force, given on every check; the screen shows its chain.
    virtual void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) = 0;
    // Opens the screen on the current card; in preview mode without the
    // intro and without a focus, for PlayFinalRewardSequence to follow.
    virtual void Open(bool previewLastReward) = 0;
    // Shows the chain's far end for a while, then returns to the current card.
    virtual kit::Task<> PlayFinalRewardSequence() = 0;

protected:
    IInfiniteOfferScreenController() = default;
    IInfiniteOfferScreenController(const IInfiniteOfferScreenController&) = default;
    IInfiniteOfferScreenController& operator=(const IInfiniteOfferScreenController&) = default;
};

} // namespace Game::Shop
