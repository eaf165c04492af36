#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace Game::Weapons {

// The shooting system of the mission container: the mission signals, the
// weapon signals, and the gun, projectile and ammunition handlers with the
// Arsenal over them, each made when first needed.
class ShootingSystemInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Weapons
