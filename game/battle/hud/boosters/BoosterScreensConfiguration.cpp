/*
 * Looks up the boosters section anew on every call and returns a reference to it, so a caller that
 * asked before the remote configuration finished initialising holds the defaults, while a later
 * call may get the remote section.
 */
#include "game/battle/hud/boosters/BoosterScreensConfiguration.h"

#include "engine/core/Engine.h"
#include "game/data/config/ConfigManager.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::Load::BoostersConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

BoostersConfiguration& BoosterScreensConfiguration::Current(engine::Engine& engine) {
    BoosterScreensConfiguration& source = engine.Service<BoosterScreensConfiguration>();
    if (source._configuration != nullptr) {
        return *source._configuration;
    }
    if (ConfigManager* config = ConfigManager::Instance(); config != nullptr && config->InitFinished()) {
        return config->Get<BoostersConfiguration>();
    }
    return source._defaults;
}

} // namespace Game::Core::UI
