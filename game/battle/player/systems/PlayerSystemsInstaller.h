#pragma once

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
};

} // namespace Game::Player
