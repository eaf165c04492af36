/*
 * Checks the configuration flag once, in Start; if the manager is absent or has not finished
 * initialising by then, the renderer keeps its material, and nothing here tries again later.
 */
#include "game/battle/flow/environment/AndroidOptiMaterialSwitcher.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/device/OptimizationConfiguration.h"

namespace Game {

void AndroidOptiMaterialSwitcher::Start() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished() ||
        !config->Get<Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration>().UseOpti3Shaders) {
        return;
    }
    if (_renderer) {
        _renderer->SetSharedMaterial(_optiMaterial.Get());
    }
}

} // namespace Game
