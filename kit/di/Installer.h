#pragma once

#include "kit/di/DiFwd.h"

namespace kit {

// Fills a container with bindings. Installers only bind: anything resolved
// while installers still run logs a warning, since its dependencies may not be
// bound yet. An installer may install other installers into the same
// container (container.Install<Other>()).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

} // namespace kit
