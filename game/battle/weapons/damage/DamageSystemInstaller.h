#pragma once

#include "kit/di/Installer.h"

namespace Game::Weapons {

// The damage system: its six signals (each with its interfaces) and, single
// and made at once, the hook provider and the manager. Installing it into a
// container that has it already (or whose parents have it) does nothing, so
// every installer that needs it may install it.
class DamageSystemInstaller final : public kit::Installer {
public:
    static bool IsInstalled(const kit::DiContainer& container);

    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Weapons
