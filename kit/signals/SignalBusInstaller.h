#pragma once

#include "kit/di/Installer.h"

namespace kit {

// Binds the container's SignalBus, built at once and copied into every child
// container, so each container has a bus that sees its ancestors' signals.
// Goes first in the project installer: `kit::SignalBusInstaller::Install(container);`
class SignalBusInstaller : public Installer {
public:
    static void Install(DiContainer& container);
    void InstallBindings(DiContainer& container) override;
};

} // namespace kit
