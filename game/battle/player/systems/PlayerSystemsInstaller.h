#pragma once

#include <functional>

#include "game/core/containers/MonoInstaller.h"
#include "kit/di/DiFwd.h"

namespace Game::Player {

// The player's mission services: declares the player systems' signals, then
// binds each service as a single made at once, in the table's order.
class PlayerSystemsInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
    // The signal declarations alone (tests that bind their own services).
    static void DeclareSignals(kit::DiContainer& container);

    // Binds the gun systems' UI controller in its place among the player's
    // services. The controller sits with the HUD, above these services, so
    // the scene that builds the container hands it in; empty leaves it out.
    std::function<void(kit::DiContainer&)> BindGunSystemsUI;
};

} // namespace Game::Player
