/*
 * Picks the battle UI configuration by trying three sources in order of precedence, afresh on
 * every call, so a changed choice shows at the next question.
 */
#include "game/battle/hud/weapons/GunPanelChoice.h"

#include "engine/core/Engine.h"
#include "game/data/config/ConfigManager.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

BattleUiConfiguration GunPanelChoice::Current(engine::Engine& engine) {
    if (GunPanelChoice* choice = engine.FindService<GunPanelChoice>(); choice && choice->_configuration) {
        return *choice->_configuration;
    }
    // A manager that has not finished starting counts as absent.
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        return config->Get<BattleUiConfiguration>();
    }
    return BattleUiConfiguration{};
}

} // namespace Game::Core::UI
