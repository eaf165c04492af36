#pragma once

#include "kit/di/Installer.h"

namespace Game::Weapons {

// The damage system in the game: installs it into the same container,
// declares the game's health signals with their interfaces and makes the
// interpreter of its results at once.
class DamageSystemAdapterInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Weapons
