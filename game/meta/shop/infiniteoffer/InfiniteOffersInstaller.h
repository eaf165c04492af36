#pragma once

#include "game/core/containers/MonoInstaller.h"
#include "kit/di/DiFwd.h"

namespace Game::Shop {

// The infinite offer's services in the meta scene's container: declares the
// offer's signals, then binds each service as one shared instance, in the
// table's order. Other parts of the game reach the offer's screen controller
// through the Meta scene context.
class InfiniteOffersInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Shop
