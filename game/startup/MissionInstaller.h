#pragma once

#include "game/core/containers/PKBaseGameInstaller.h"

namespace Game::Core {

// The mission scene's container. Its level definition asset
// (_levelDefinitionConfig) comes with the battle flow.
class MissionInstaller final : public PKBaseGameInstaller {
public:
    MissionInstaller() : PKBaseGameInstaller(SceneContextType::Mission) {}
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Core
