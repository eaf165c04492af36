/*
 * Chooses the look preset for a level and, at each show, copies the configured drag threshold into
 * the UI input. Inject must run before a show for that copy to happen; without a configuration or
 * an event system the threshold stays as it was.
 */
#include "game/battle/flow/MissionSceneController.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "kit/di/DiContainer.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::SensitivityConfig;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void MissionSceneController::Inject(kit::DiContainer& container) {
    Core::SceneController::Inject(container);
    if (!_config) {
        _config = container.TryResolve<ConfigManager>();
    }
}

// Environment outranks quality: with presets Regular/high and another environment/low, asking for
// that other one in high returns its low preset. The pointer refers into _missionSceneSettings, so
// replacing that list invalidates it.
const MissionSceneSettings* MissionSceneController::GetSceneSettingsFor(LevelEnvironmentType environmentType,
                                                                         bool highQualitySetting) const {
    if (const MissionSceneSettings* exact = Matching(environmentType, highQualitySetting)) {
        return exact;
    }
    // For a Regular request this repeats the failed search and gives null again.
    return Matching(LevelEnvironmentType::Regular, highQualitySetting);
}

const MissionSceneSettings* MissionSceneController::Matching(LevelEnvironmentType environmentType,
                                                             bool highQualitySetting) const {
    const MissionSceneSettings* first = nullptr;
    for (const MissionSceneSettings& settings : _missionSceneSettings) {
        if (settings.EnvironmentType != environmentType) {
            continue;
        }
        if (settings.HighQuality == highQualitySetting) {
            return &settings;
        }
        // Keeps the earliest preset of the wrong quality while the loop goes on looking for an
        // exact one.
        if (!first) {
            first = &settings;
        }
    }
    return first;
}

void MissionSceneController::OnSceneShow(Core::SceneType origin) {
    Core::SceneController::OnSceneShow(origin);
    if (!_eventSystem) {
        _eventSystem = engine::EventSystem::current();
    }
    if (_config && _eventSystem) {
        _eventSystem->pixelDragThreshold = _config->Get<SensitivityConfig>().DragThreshold;
    }
}

} // namespace Game
