#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/flow/MissionSceneSettings.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/core/flow/SceneController.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {

// The mission scene's controller, bound in the mission container from the
// scene: the battle camera and the scene's look presets, one per level
// environment and graphics quality, from which the battle world picks the
// look of each level it builds. Showing the scene also sets the touch drag
// threshold from the remote configuration.
class MissionSceneController final : public Core::SceneController {
public:
    Core::SceneType ControllerSceneType() const override { return Core::SceneType::Mission; }

    void Inject(kit::DiContainer& container) override;

    // Scene data.
    engine::Camera* MissionCamera() const { return _missionCamera.Get(); }
    void SetMissionCamera(engine::Camera* camera) { _missionCamera = camera; }
    const std::vector<MissionSceneSettings>& MissionSceneSettingsList() const { return _missionSceneSettings; }
    void SetMissionSceneSettings(std::vector<MissionSceneSettings> settings) {
        _missionSceneSettings = std::move(settings);
    }

    // The preset of exactly that environment (a combined value matches only
    // presets of that same value), else a regular one; among several, the
    // first of the asked quality, else the first. Null when neither exists.
    const MissionSceneSettings* GetSceneSettingsFor(LevelEnvironmentType environmentType,
                                                    bool highQualitySetting) const;

protected:
    void OnSceneShow(Core::SceneType origin) override;

private:
    const MissionSceneSettings* Matching(LevelEnvironmentType environmentType, bool highQualitySetting) const;

    engine::Ref<engine::Camera> _missionCamera;
    std::vector<MissionSceneSettings> _missionSceneSettings;
    // The engine's UI input; taken at the first show.
    engine::EventSystem* _eventSystem = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game
