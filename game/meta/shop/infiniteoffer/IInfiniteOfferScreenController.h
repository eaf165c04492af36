#pragma once

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Shop {

// The infinite offer's screen and its card chain, as the event's manager
// drives it.
class IInfiniteOfferScreenController {
public:
    virtual ~IInfiniteOfferScreenController() = default;

    // The configuration in force, given on every check; the screen shows its chain.
    virtual void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) = 0;

protected:
    IInfiniteOfferScreenController() = default;
    IInfiniteOfferScreenController(const IInfiniteOfferScreenController&) = default;
    IInfiniteOfferScreenController& operator=(const IInfiniteOfferScreenController&) = default;
};

} // namespace Game::Shop
