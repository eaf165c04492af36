#pragma once

#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "kit/di/DiFwd.h"

namespace Game::Shop {

class DebugConfigProvider;
class InfiniteOfferConfigProvider;

// The provider the rest of the game asks: the debug one while force start is
// on (read at every call), else the calendar's.
class InfiniteOfferConfigContext final : public IInfiniteOfferConfigProvider {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;

    void Inject(kit::DiContainer& container);

    IInfiniteOfferConfig* GetCurrentEventConfig() override;
    IInfiniteOfferConfig* GetNextSpecialEvent() override;

private:
    IInfiniteOfferConfigProvider& Current();

    InfiniteOfferConfigProvider* _regular = nullptr;
    DebugConfigProvider* _debug = nullptr;
};

} // namespace Game::Shop
