#pragma once

#include "game/core/containers/PKBaseGameInstaller.h"

namespace Game::FourX {

// The 4X scene's container, registered as FourX (and removed again when the
// scene unloads). Its services come with the mode.
class FourXModeInstaller final : public Core::PKBaseGameInstaller {
public:
    FourXModeInstaller() : PKBaseGameInstaller(Core::SceneContextType::FourX) {}
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::FourX
