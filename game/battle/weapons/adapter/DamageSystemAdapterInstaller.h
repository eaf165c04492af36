#pragma once

#include "kit/di/Installer.h"

namespace Game::Weapons {

// The damage system in the game: installs it into the same container,
// declares the game's health signals with their interfaces and makes the
// interpreter of its results at once.
class DamageSystemAdapterInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
    // The health signals alone, for containers that hear them without the
    // damage system (the project's vehicle HP providers are bound beside it).
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game::Weapons
