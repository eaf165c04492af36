#pragma once

#include "kit/di/Installer.h"

namespace Game::Data {

// Fills the private container that DataManager is resolved from: the
// manager, the key-value database, then every data container, each bound as
// a DataContainer that only the manager receives. The binding order is the
// order of every pass over the containers and the search order of Get<T>.
class DataInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;

    // Binds DataManager, with its interfaces, into the project container from
    // a private container that this installer fills. The player data loads
    // after the cloud save, so a project container without CloudSaveManager
    // (once all its installers ran) gets no DataManager: one would keep the
    // game on its loading screen for ever.
    static void InstallInto(kit::DiContainer& project);

    template <class T> static void Bind(kit::DiContainer& container);
};

} // namespace Game::Data
