#pragma once

#include <optional>

#include "game/data/config/sections/ui/BattleUiConfiguration.h"
#include "kit/core/MainLoop.h"

namespace engine {
class Engine;
}

namespace Game::Core::UI {

// Which gun and zoom panels the battle shows, as the screens' TestActive
// asks it: a configuration set on this engine (a test, a scripted run), else
// the started remote configuration, else the section's defaults. Per engine,
// so two games in one process choose apart.
class GunPanelChoice : public kit::LoopService {
public:
    explicit GunPanelChoice(kit::MainLoop&) {}

    void Use(Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration configuration) {
        _configuration = std::move(configuration);
    }

    static Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration Current(engine::Engine& engine);
    static Pellan::PellanKeltaIntegration::Load::GunPanelType ActiveGunPanelType(engine::Engine& engine) {
        return Current(engine).ActiveGunPanelType();
    }
    static Pellan::PellanKeltaIntegration::Load::ZoomPanelType ActiveZoomPanelType(engine::Engine& engine) {
        return Current(engine).ActiveZoomPanelType();
    }

private:
    std::optional<Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration> _configuration;
};

} // namespace Game::Core::UI
