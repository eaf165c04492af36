#pragma once

#include <memory>

#include "game/core/containers/PKBaseGameInstaller.h"

namespace Game {
class LevelDefinitionConfig;
}
namespace Game::Weapons {
class PrecisionZoneShaderWrapper;
}
namespace Game::Core::UI {
class EnemyHealthBarStylesContainer;
}

namespace Game::Core {

// The mission scene's container.
class MissionInstaller final : public PKBaseGameInstaller {
public:
    MissionInstaller() : PKBaseGameInstaller(SceneContextType::Mission) {}
    void InstallBindings(kit::DiContainer& container) override;

private:
    // The scene's level definition asset; the shipped one unless set.
    std::shared_ptr<LevelDefinitionConfig> _levelDefinitionConfig;
    // The precision zones' material asset; the shipped one unless set.
    std::shared_ptr<Weapons::PrecisionZoneShaderWrapper> _precisionZoneShaderWrapper;
    // The enemy health bars' styles asset; the shipped one unless set.
    std::shared_ptr<UI::EnemyHealthBarStylesContainer> _enemyHealthBarStyles;
};

} // namespace Game::Core
