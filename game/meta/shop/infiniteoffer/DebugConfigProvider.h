#pragma once

#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Shop {

class InfiniteOfferEventCoordinator;

// The developer options' answer while force start is on: the debug event
// type's section whatever the calendar says, with the debug settings written
// into that type's calendar entry. The entry keeps them for the rest of the
// run, also after force start goes off; its active flag is left alone.
class DebugConfigProvider final : public IInfiniteOfferConfigProvider {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;

    void Inject(kit::DiContainer& container);

    IInfiniteOfferConfig* GetCurrentEventConfig() override;
    // Always the veterans' day section.
    IInfiniteOfferConfig* GetNextSpecialEvent() override;

private:
    const InfiniteOfferEventCoordinator* _coordinator = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Shop
