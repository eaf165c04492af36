#pragma once

#include <cstdint>

#include "game/battle/hud/types/HudFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Weapons {
class PlayerCameraController;
class PlayerGunSystemsManager;
} // namespace Game::Weapons

namespace Game::Player {

// Chooses the player's camera mode: third person when the configuration
// allows it and the zoom is wide (60 degrees or more), else the current
// gun's first-person mode.
class PlayerCameraModeManager final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr float ThirdPersonMinFov = 60.0f;
    // The field of view while the zoom panel is closed.
    static constexpr float ClosedPanelFov = 80.0f;

    PlayerCameraModeManager();
    ~PlayerCameraModeManager() override;
    PlayerCameraModeManager(const PlayerCameraModeManager&) = delete;
    PlayerCameraModeManager& operator=(const PlayerCameraModeManager&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

    bool ThirdPersonCameraEnabled() const { return _thirdPersonCameraEnabled; }
    // Replaces the configuration's switch (tests, a run without the
    // configuration).
    void UseCameraConfiguration(bool thirdPersonCameraEnabled) {
        _thirdPersonCameraEnabled = thirdPersonCameraEnabled;
        _configurationGiven = true;
    }

private:
    void OnLevelLoadComplete();
    void OnLevelUnload();
    void ChooseInitialMode();
    void ChooseModeForFov(float fov);
    Weapons::CameraMode CurrentGunFirstPersonMode() const;
    Core::UI::IZoomPanel* OpenZoomPanel() const;

    kit::SignalBus* _signalBus = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    Weapons::PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    bool _thirdPersonCameraEnabled = false;
    bool _configurationGiven = false;
    kit::CompositeDisposable _levelDisposables;
    kit::Disposable _zoomUpdate;
};

} // namespace Game::Player
