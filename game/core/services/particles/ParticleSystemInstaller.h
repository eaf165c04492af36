#pragma once

#include "kit/di/Installer.h"

namespace Game::Core {

// The effect service of the project container: ParticleProvider and
// ParticleManager, each with its interfaces, single, made on first use;
// nothing when a provider is bound already.
class ParticleSystemInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Core
