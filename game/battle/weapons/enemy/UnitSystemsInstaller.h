#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace kit {
class DiContainer;
}

namespace Game::Units {

// The mission scene's unit systems: the coordination of the enemy planes,
// single and made at once, under its own type and its interfaces.
class UnitSystemsInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Units
