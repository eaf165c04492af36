#pragma once

#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"

namespace Game::Shop {

// Stands in for the offer screen's controller until the screen is built: the
// configuration is taken and nothing opens. Says so once per engine, at its
// first use.
class InfiniteOfferScreenControllerStandIn final : public IInfiniteOfferScreenController {
public:
    void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) override;
};

} // namespace Game::Shop
