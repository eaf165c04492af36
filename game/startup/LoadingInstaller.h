#pragma once

#include "game/core/containers/PKBaseGameInstaller.h"

namespace Game::Core {

// The loader scene's installer. It skips the base step on purpose: the
// loading container is never registered, so while the loader runs the latest
// scope stays Project.
class LoadingInstaller final : public PKBaseGameInstaller {
public:
    LoadingInstaller() : PKBaseGameInstaller(SceneContextType::Loading) {}
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Core
